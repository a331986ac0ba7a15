// The Orlune 94-95 lockout update season: January 20 to May 3, 1995.
#include "league/league_data.h"

// clang-format off
const int NUM_TEAMS = 26;
// Counts the rows of divisions below, so a division added or removed there changes this too.
const int NUM_DIVS = 4;
// The longest member list sets this: Northeast and Atlantic have seven teams, while Central and
// Pacific have six and leave their last slot null.
const int DIV_SIZE = 7;
// A negative count turns periods off, which is different from 0, where periods are in use but none
// is defined. report_default then reports the day itself, and report_args reads an argument such
// as "5" as a date, not as a period number.
const int NUM_PERIODS = -1;
// Must equal the number of entries in notes, since that table has no end mark of its own.
const int NUM_NOTES = 1;
// Both end dates count: 12 days of January from the 20th, 28 of February, 31 of March, 30 of April
// and 3 of May make 104. A change to either date changes this count and the rows of schedule with
// it.
const int NUM_ROWS = 104;

// A season's title is printed between "The" and "season", as in report_range's message, so the
// text carries neither word itself.
const char INFO_NAME[] = "Orlune 94-95 lockout update";
const char INFO_BY[] = "the Orlune league office";
// Day index 0, the date of the first row of schedule. Moving it shifts the date of every later
// row.
const char START_DATE[] = "1/20/1995";
// The date of the last row, index 103, and not the day after it.
const char END_DATE[] = "5/3/1995";
// Stored as text beside the date, so the two have to be changed together.
const char START_DOW[] = "Friday";
const char PERIOD_NAME[] = "";

// The order is part of the data: a team's position here is its column in schedule and also the
// letter that stands for it there, from a for 0 (Anaheim) to z for 25 (Winnipeg). Inserting or
// sorting rows would silently give games to other teams unless the whole grid is rewritten. A code
// must not begin with a digit or a dash, because parse_options takes those for the first report
// argument or an option.
const team teams[] = {
    {"Anaheim",       "Mighty Ducks",  "ana"},
    {"Boston",        "Bruins",        "bos"},
    {"Buffalo",       "Sabres",        "buf"},
    {"Calgary",       "Flames",        "cgy"},
    {"Chicago",       "Blackhawks",    "chi"},
    {"Dallas",        "Stars",         "dal"},
    {"Detroit",       "Red Wings",     "det"},
    {"Edmonton",      "Oilers",        "edm"},
    {"Florida",       "Panthers",      "fla"},
    {"Hartford",      "Whalers",       "hfd"},
    {"Los Angeles",   "Kings",         "los"},
    {"Montreal",      "Canadiens",     "mtl"},
    {"New Jersey",    "Devils",        "njd"},
    {"NY Islanders",  "Islanders",     "nyi"},
    {"NY Rangers",    "Rangers",       "nyr"},
    {"Ottawa",        "Senators",      "ott"},
    {"Philadelphia",  "Flyers",        "phl"},
    {"Pittsburgh",    "Penguins",      "pit"},
    {"Quebec",        "Nordiques",     "que"},
    {"St. Louis",     "Blues",         "stl"},
    {"San Jose",      "Sharks",        "sjs"},
    {"Tampa Bay",     "Lightning",     "tmp"},
    {"Toronto",       "Maple Leafs",   "tor"},
    {"Vancouver",     "Canucks",       "van"},
    {"Washington",    "Capitals",      "wsh"},
    {"Winnipeg",      "Jets",          "wpg"},
};

// Members are named by code, so unlike the grid these lists do not depend on the order of teams.
// The 7 + 7 + 6 + 6 members place each of the 26 teams once. No division code here equals a team
// code; parse_options looks for a team first, so a shared one would select the team.
const division divisions[] = {
    {"Northeast", {"bos", "buf", "hfd", "mtl", "ott", "pit", "que"}, "nea"},
    {"Atlantic",  {"fla", "njd", "nyi", "nyr", "phl", "tmp", "wsh"}, "atl"},
    {"Central",   {"chi", "det", "dal", "stl", "tor", "wpg"},        "ctl"},
    {"Pacific",   {"ana", "cgy", "edm", "los", "sjs", "van"},        "pac"},
};

// The single entry is the four-letter text Null, not a null pointer.
const char *const notes[] = {"Null"};

// The ending row comes first, so no date has a note. A new row has to go before it, or it would
// not be reached.
const date_note_row date_notes[] = {{0, 0, nullptr}};

// An array needs at least one element, so this row only fills the table; NUM_PERIODS gives it no
// rows in use.
const period_row periods[] = {{0, 0, 0}};

// Row d is the day d days after the start, so a day without games would still need its row. Each
// string has one cell per team: '-' is no game, and a letter names the opponent, whose own cell
// holds '+'. In row 0, Anaheim's cell 0 has 'h', index 7, and Edmonton's cell 7 has '+'; Buffalo's
// 'o', index 14, meets the '+' of the NY Rangers. Changing a game therefore means changing two
// cells of one row, and a dropped character would shift all the columns after it.
const char *const schedule[] = {
    "h-ozgx++--+---+--v-u++k+-+", //   0 1/20
    "z-------n+-o-++-+-qx+-u+j+", //   1 1/21
    "-+vg--+k-++-j+-nb----+----", //   2 1/22
    "+o--z--a+-----+--i-------+", //   3 1/23
    "---+-k+---+--+--n-+d---gs-", //   4 1/24
    "+-+-+a-ev+-+c-+j-o--+++wlu", //   5 1/25
    "-+-g--+-+qt-b---+--+-i----", //   6 1/26
    "+-+-+--------y-r-+c---e-+a", //   7 1/27
    "-qpw-u+gj+++l+s++-+++n+t-k", //   8 1/28
    "----k-----++----ly------+-", //   9 1/29
    "-+--u+h+b-----+o----+-f---", //  10 1/30
    "t-m-----+--v+i--s-++-+----", //  11 1/31
    "f--+h+d+-p----r+-+----x+--", //  12 2/1
    "-+y--+--+--i+q+b+-mzfo--++", //  13 2/2
    "+--+d-a+--------------h---", //  14 2/3
    "-+q+-tk-yb++slp+++++zrd-++", //  15 2/4
    "k-+-x----s+-+----m+--c-+--", //  16 2/5
    "---+-----------+p---w-+--d", //  17 2/6
    "+++-a-+xr-tb-v---+-+g+-+c-", //  18 2/7
    "-----w-+-+-p--++--j---+-oh", //  19 2/8
    "d+-+t---q---++m-+nb+---+-x", //  20 2/9
    "------++-v----------h+g---", //  21 2/10
    "-+nf-+--+iwr++vsm+++x+++bt", //  22 2/11
    "hc+---+++-g-i-------------", //  23 2/12
    "---tw+---l-+----+--+--+-qf", //  24 2/13
    "-r-----------+--v+n--+----", //  25 2/14
    "--+--+zw++fj+-ci----+-+um+", //  26 2/15
    "---e+----r-o--+-++q-------", //  27 2/16
    "+i----+g+-+-+m-v---zk+-a-+", //  28 2/17
    "uv-+-d---+++n+l--jyw+++k+-", //  29 2/18
    "--r-+--e+--------+i-------", //  30 2/19
    "---++dwt--x+ylv----+e++++-", //  31 2/20
    "--------+-----i--+r-------", //  32 2/21
    "-j+--h++-+---c-----+t-g+-x", //  33 2/22
    "wm-k+-e-+-+i++-+s-+--n+-p-", //  34 2/23
    "z--u-+---o----+--+--+r-f-+", //  35 2/24
    "-sj---++p+h+++-+ln+g--+-mw", //  36 2/25
    "+-+af+--------c-----+y-u+-", //  37 2/26
    "-p---------m+--+-s++--t---", //  38 2/27
    "---+kz-dop+n-++++---x--+q+", //  39 2/28
    "+---ah-+-+----j---+--s----", //  40 3/1
    "-+++--+-q---b+-++c--wp+dng", //  41 3/2
    "f---h+-+------+-o---------", //  42 3/3
    "-+sw----m++y+----b+-zj+k++", //  43 3/4
    "ej+z++h+-+-c-py++q-f----++", //  44 3/5
    "-----+x---f-s-+o--+----+--", //  45 3/6
    "t+-e+----n---+--v+r+-+--b-", //  46 3/7
    "--l--w-u+--+o-+i----+-+---", //  47 3/8
    "+q-t+-a--+e--r--++j+------", //  48 3/9
    "-----zu-----v--y----++--++", //  49 3/10
    "x+r-w---b-z+-sl--++---++-+", //  50 3/11
    "---f-+t+j+--q---+--+-y-h+-", //  51 3/12
    "----f+----wr-----+---++-v-", //  52 3/13
    "--i---++++g-+j-m---h---z-+", //  53 3/14
    "d--+-------+--+-ol--+-u---", //  54 3/15
    "-++-+g+-+m+b+c-+ps+k---ei-", //  55 3/16
    "+--+--++------------h-ag-d", //  56 3/17
    "-+p-----+-+++by+i-l--mk-+-", //  57 3/18
    "+m++z-------+--+-p-adc---+", //  58 3/19
    "---h---+s++q----+-+k----j-", //  59 3/20
    "+-+-u-----a----y-c--+-x++-", //  60 3/21
    "-s-+-++fl+-+o-+-j-+d-----g", //  61 3/22
    "u---x+-f-----+n-----+--+--", //  62 3/23
    "-v++--d-c---r----+---++--w", //  63 3/24
    "------x--+++-jsly-+-k-z+++", //  64 3/25
    "e-q++--t+yu-n+-++ip++--d+-", //  65 3/26
    "-----+-w---v-------f-++---", //  66 3/27
    "g+++--+---d--r--b+c-+----u", //  67 3/28
    "----+---+ix-p--+---e-+-+v-", //  68 3/29
    "+n+--g+-----q++c+-o------a", //  69 3/30
    "x--h+--+-v--------y+t+e++-", //  70 3/31
    "-+n--+f+--+m++b-r+-----h-k", //  71 4/1
    "+y--+e+-v-----qs+-+ga+--+-", //  72 4/2
    "-------k--+p---+---+--t---", //  73 4/3
    "--++dx---c--++-------m-+n-", //  74 4/4
    "+---z-wa+r-+p-i+-+l---+--+", //  75 4/5
    "-+b--k----+s----+-+--q----", //  76 4/6
    "+--+-a-u--d--o+----w+-+z-+", //  77 4/7
    "-+j+----n+-+-+-+ylp--b+d+w", //  78 4/8
    "+c+-+te+-+a-+-m----+hj----", //  79 4/9
    "---+-------+l--+-p--d-----", //  80 4/10
    "x----+f------v---+-+-+-+rt", //  81 4/11
    "-+ok+---+++qyi+j+-b-e---+-", //  82 4/12
    "+--a--+x-----------zg--+-+", //  83 4/13
    "-os-+we-y+-j+m+-+-+--q+-+-", //  84 4/14
    "+l-h---+---+---r-+----za-+", //  85 4/15
    "--+-f+t-+mu-++nc+q+++i--s-", //  86 4/16
    "+--+++-z--d+--------a-efl+", //  87 4/17
    "--+-----+c--v+r-i+n+-+-t--", //  88 4/18
    "w+b-++++--h+---l---ef-+--g", //  89 4/19
    "-p-x----+o--iq+++-v--+-+--", //  90 4/20
    "g---+-+k-y+--------+--t-+e", //  91 4/21
    "-----+-x+--+++-nm+i--lf+r-", //  92 4/22
    "k++-t+u--++---b-cj-++----f", //  93 4/23
    "+nva----pl-+-+++-----+--o-", //  94 4/24
    "---u++kz--+--------f+--e-+", //  95 4/25
    "+++-----cb-s+y+q+m+-ao+w+-", //  96 4/26
    "----+ez+-------+---h-p---+", //  97 4/27
    "-ry-----m+u-+o+-j+-x+--++-", //  98 4/28
    "--l+-g++---+-p-+--+--sd--h", //  99 4/29
    "k+-xg-+-+-+-+-q-+bmu+--+i-", // 100 4/30
    "+++-+u-+---c---b---a+-h--e", // 101 5/1
    "--------o-z--++-ny------++", // 102 5/2
    "+l+++-tdrse+c--v-+++++au--", // 103 5/3
};
// clang-format on
