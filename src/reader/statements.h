// The statements of a season file as the reader knows them: its keyword and
// its form, which a test holds the format's manual page to.
#pragma once

// A statement: its keyword ("" for a game line, which begins with its date)
// and its form, the words ('w') and strings ('s') after the keyword; a
// trailing '*' takes any number of further words, a trailing "[w]" one
// further word or none.
struct statement_form {
    const char *keyword;
    const char *form;
};

// The statements in the order of the format's manual page: k from 0 to
// num_statement_forms() - 1.
int num_statement_forms();
statement_form statement_form_at(int k);
