// The members of the council and meeting sessions (`DeclarerFusionSessions`) and of the two council
// unavailabilities counted in session places.
//
// A council session keeps a step the destination grid can express: when its places per sequence do not
// divide the destination's sequence into the source's step, or make 4 places against a grid of 6 (or 6
// against 4), it takes the first of 6, 4, 2, 1 that divides the sequence, is not refused so, and gives the
// step nearest to its own (1 when none); its default council length follows in the new step, its offset
// in destination places plus the sequences added at the start of the day. Its dates come inside the
// destination's year on open days, its days and places counted there (0 when none is left). A session
// whose step changed in a conversion is listed in the option record, and its council courses are then
// left unplaced (fusion_cours.h). A label the destination holds is extended by "_2", "_3"...: the text
// cut to 17 characters (22 for a meeting session) and extended again at each pass. In a merge only the
// sessions chosen in the options come.
//
// An unavailability of a council or of a participant moves into the destination session's places; one
// without a correspondent there, or whose session has no start date or no places per day, is left out.
// Threads: the main thread.
#pragma once

#include <cstdint>

namespace nv {

class TCustomFusionBasesZYV;

void DeclarerFusionSessions(TCustomFusionBasesZYV& AFusion);

// The places per sequence a council session takes in the destination grid, from its own (AP, on a
// sequence of AMinutesSrc minutes) to a sequence of AMinutesDest minutes on a grid of APlacesDest places
// per sequence; AChangee says whether its step in minutes changed.
uint32_t PlacesParSequenceSessionConvertie(uint32_t AP, int32_t AMinutesSrc, int32_t AMinutesDest, uint32_t APlacesDest,
                                           bool& AChangee);

}  // namespace nv
