// The server program.
#include "app/programme_serveur.h"

int main(int argc, char** argv) { return nv::ProgrammeServeur(argc, argv); }
