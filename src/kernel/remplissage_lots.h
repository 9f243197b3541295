// A filler of a series of creations that fills runs of articles in one call.
//
// TXi::CreerArticlesEnSerie_ makes the article objects of a series in runs; when its filler is a
// TRemplissageParLots it hands each run to RemplirLot at once, and asks Remplir only for the article
// where a run stopped. A load thereby pays one call per run, not a call and the bookkeeping of one
// creation per article.
#pragma once

#include <cstdint>

#include "kernel/xi.h"

namespace nv {

class TRemplissageParLots : public TRemplissageSerie {
 public:
  // Fills, in turn, the records AContenus[0], AContenus[1], ... (at most ANombre: fresh records, as
  // Remplir gets them) of the articles of ranks ARang, ARang + 1, ..., each exactly as Remplir would
  // then Continuer would answer true; stops before the first article it does not take that way (that
  // one is then asked of Remplir). ARemplis[i] gets Remplir's answer for the article of rank ARang + i.
  // AFaits is the count of articles done so far, kept up to date as they are done (it tells how many
  // went through when an exception leaves; the article of rank ARang + AFaits was not filled). Answers
  // the count done.
  virtual int32_t RemplirLot(int32_t ARang, void* const* AContenus, int32_t ANombre, bool* ARemplis,
                             int32_t& AFaits) = 0;

 protected:
  ~TRemplissageParLots() = default;
};

}  // namespace nv
