// The defaults of the country edition in force (`PaysDistributionCourant`, core/pays_distribution.h),
// as the tables read them when they build a new article: here the international dialling code that a
// new address's mobile number starts with, and the lengths of the terms and semesters of a new calendar.
//
// It lives beside the shared tables because they are its first readers and the parameter objects
// come above them: the parameters of the base take it from here when they exist. Pure; any thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/pays_distribution.h"

namespace nv {

struct TypeParametresSelonPays {
  // "+33" for France, "+39" Italy, "+32" Belgium, "+41" Switzerland, "+31" the Netherlands, "+49"
  // Germany, "+44" England, "+212" Morocco; "+33" for a value outside the eight.
  std::string IndicatifTelephoniqueDef;
  // The worked weeks of the first and second terms and of the first semester that a calendar built by
  // terms or semesters gives them (the same in every edition).
  int32_t NbSemainesT1 = 12;
  int32_t NbSemainesT2 = 12;
  int32_t NbSemainesS1 = 18;
};

// Fills the record for the distribution country given, or for the one in force.
void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres, TypePaysDistribution APays);
void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres);

}  // namespace nv
