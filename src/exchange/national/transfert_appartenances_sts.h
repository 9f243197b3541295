// The transfers of the STS-Web memberships into the current base, through the services:
// - a group's membership of a division makes a part of that GEP division (its record copied, named by the
//   division's code, a blank and the group's code, sized by the computed or else the planned size), or
//   takes the part of that name the establishment has, then relates it to the division as its class
//   part and to the group as its component;
// - a division's membership of a MEF relates the GEP division to the GEP MEF and adds its size to the
//   MEF's, so that a MEF followed by several divisions ends with the sum of their sizes; a group's
//   membership of a MEF does nothing.
// Neither records a translation; a membership that cannot be transferred gives the transfer warning.
// Threads: the main thread, like the base.
#pragma once

namespace nv {

// The name of the part of division ADivision made for group AGroupe ("%s %s").
inline constexpr const char* FormatNomPartieDivision = "%s %s";

}  // namespace nv
