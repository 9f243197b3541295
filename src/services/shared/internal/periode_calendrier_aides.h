// What the siblings service_periode_calendrier*.cpp share: the week domains and frequency choices they
// build, and the check of the frequency domains a build or a move of the school year is given
// (defined in service_periode_calendrier.cpp).
// Threads: the main thread, as the service.
#pragma once

#include <initializer_list>

#include "services/shared/service_periode_calendrier.h"

namespace nv::internal {

// The weeks a to b, cut to 1..52.
TypeDomaine Intervalle(int a, int b);
// Refuses (EArgumentInvalide) fewer than three frequency domains.
void VerifierDomainesFrequences(const TDomaineDynArray& ADomaines);
// The frequency choice of those frequencies.
TypeChoixFrequencePlace Choix(std::initializer_list<TypeFrequencePlace> AFrequences);

}  // namespace nv::internal
