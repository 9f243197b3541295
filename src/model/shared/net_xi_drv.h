// The two storage bases between the kernel's single-file net table and the per-table storage classes
// of the shared tables.
//
// `TNetXiCommunProduits`: the storage of a table that the maker's products share. It decides, for the
// base being read, whether each stored article is preceded by a marker ("ArTi" / "AnEc"): a base
// written by the shared school product always has them; one of this product from 16.0.0 on, of the
// marks product from 11.0.0 on, of the room-booking product from 8.0.2 on (three numbers compared);
// a base of any other product (a new base included) is read without. This version always writes them.
// It also opens the before-step, the after-step and the hole test to the reader of the paged files of
// the timetable product's earliest versions.
//
// `TNetXiDrv`: the storage of a shared school table. It keeps the in-memory shared base (a base of
// another class is refused with EInvalidCast before anything is built) and reads the data header of
// its table: with a database-file formatter the 8 bytes (ident counter, article count); with any other
// formatter there is no header: the first article-sized block is skipped and the count is what the
// rest of the stream holds in whole articles.
//
// Ownership: as the kernel's net tables (the base of tables and the in-memory table are borrowed).
// Threads: the base's thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/type_version.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"

namespace nv {

class TBaseXiDrv;

class TNetXiCommunProduits : public TNetXiMonoFichier {
  NV_CLASSE(TNetXiCommunProduits, TNetXiMonoFichier)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // Sets GestionCanaryArticle from the product and version of the base; the other fields are left to
  // the per-table class, which calls this first.
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  // Whether a base of that product and version has a marker before each stored article; AParDefaut for
  // a product that no rule names.
  static bool AvecCanaryArticle(TypeProduitNorvane AProduit, const TypeVersion& AVersion, bool AParDefaut);

  // The datum's own before-step and after-step (the most derived override), and the hole test.
  IPtr<IErreur> FaireAvantLectureDonnee_PourZYV13();
  IPtr<IErreur> FaireApresLectureDonnee_PourZYV13();
  bool EstUnTrou_PourZYV13(const TByteDynArray& AArticle) { return EstNetArticleVide(AArticle); }
};

class TNetXiDrv : public TNetXiCommunProduits {
  NV_CLASSE(TNetXiDrv, TNetXiCommunProduits)
 public:
  TNetXiDrv(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable);

  TBaseXiDrv* BaseXiDrv() const { return FBaseXiDrv; }
  // The data header (see the top of this file); EExceptionLectureStream "%s : Erreur lecture entête"
  // when the 8 bytes cannot be read.
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;

 protected:
  TBaseXiDrv* FBaseXiDrv;  // not owned
};

}  // namespace nv
