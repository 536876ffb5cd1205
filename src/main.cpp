/*
 * Hands the command line to the application shell and returns its status.
 */
#include "shell/application.h"

int main(int argc, char** argv) { return nt::RunApplication(argc, argv); }
