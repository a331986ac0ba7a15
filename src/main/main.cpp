#include "main/program.h"

int main(int argc, char **argv) { end_program(schedule_main(argc, argv)); }
