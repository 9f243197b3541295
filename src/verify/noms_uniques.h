// The checks of a table's unique names (a name, or a code and a label, under the table's unique index)
// that hold blanks or control characters at either end, and the renaming loop that finds each a free
// key.
//
// Test: the key fields trimmed (a field of limited capacity cut to it) equal the stored ones, or the
// article fails with one of two numbered texts: the "existe déjà sans espaces" one when an article has
// the trimmed key, the "contient des espaces" one otherwise (each table gives both). Correction (the
// own-correction frame, verifications_declarees.h): the renaming loop, then the service's renaming of
// the current article with the key found, then the correction text.
//
// Renaming loop: the candidate starts as the trimmed key; while an article has it (the lookup does not
// leave out the article under test), each changed field becomes its trimmed value followed by "_1",
// "_2", ... up to "_97" looked up; when all are taken, "_98" is kept without a lookup. A field of limited
// capacity keeps its suffix: its base is cut so that base and suffix fit (cutting the suffix would give
// a duplicate).
//
// Threads: the base's; nothing is kept between articles.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "verify/verifications_declarees.h"

namespace nv {

// One field of a unique key.
struct TChampCle {
  std::string Valeur;   // as stored
  size_t Capacite = 0;  // in characters, 0 when unlimited
  bool Renomme = true;  // the renaming loop changes it
};

// The text without its leading and trailing blanks and control characters, cut to ACapacite
// characters (0: not cut).
std::string NomRogne(const std::string& AValeur, size_t ACapacite = 0);

// The key the renaming loop keeps (one value per field); APris answers whether an article has a key.
std::vector<std::string> BoucleRenommage(const std::vector<TChampCle>& ACle,
                                         const std::function<bool(const std::vector<std::string>&)>& APris);

inline constexpr int NbMaxCandidatsRenommage = 98;

class TVerificationNomSansTrim : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificationNomSansTrim, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  // The key of the current article.
  virtual std::vector<TChampCle> Cle() const = 0;
  // Whether an article has the key (the table's unique index).
  virtual bool CleExiste(const std::vector<std::string>& ACle) const = 0;
  // Renames the current article through the service; whether the call went through.
  virtual bool RenommerViaService(const std::vector<std::string>& ACle) = 0;
  virtual std::string TexteExisteDejaSansEspaces() const = 0;
  virtual std::string TexteContientDesEspaces() const = 0;
  virtual std::string TexteCorrection() const = 0;

  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;
};

// The unique-name check of one table, declared by one line: its key, lookup, renaming (written with the
// check), its two test texts, its correction text and its table's deletion texts.
#define NV_VERIFICATION_NOM_SANS_TRIM(C, EXISTE, CONTIENT, CORRECTION, SUPPRESSION, IMPOSSIBLE) \
  class C : public TVerificationNomSansTrim {                                                   \
    NV_CLASSE(C, TVerificationNomSansTrim)                                                      \
   public:                                                                                      \
    using TVerificationNomSansTrim::TVerificationNomSansTrim;                                   \
                                                                                                \
   protected:                                                                                   \
    std::vector<TChampCle> Cle() const override;                                                \
    bool CleExiste(const std::vector<std::string>& ACle) const override;                        \
    bool RenommerViaService(const std::vector<std::string>& ACle) override;                     \
    std::string TexteExisteDejaSansEspaces() const override { return EXISTE; }                  \
    std::string TexteContientDesEspaces() const override { return CONTIENT; }                   \
    std::string TexteCorrection() const override { return CORRECTION; }                         \
    std::string TexteSuppression() const override { return SUPPRESSION; }                       \
    std::string TexteSuppressionImpossible() const override { return IMPOSSIBLE; }              \
    bool SupprimerViaService() override;                                                        \
  };
}  // namespace nv
