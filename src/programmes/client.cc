// The command-line client.
#include "serveur/programme_client.h"

int main(int argc, char** argv) { return nv::ProgrammeClient(argc, argv); }
