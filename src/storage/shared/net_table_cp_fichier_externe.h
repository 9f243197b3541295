// Storage of the external files ("FICHIEREXTERNE"), the table that the maker's products share: each
// article field by field (ident, kind, relative path, size on 8 bytes, digest; declared record of 24
// bytes). `TNetFichierExterne` is the products' class, over the kernel's single-file table, whose
// articles have no marker; `TNetFichiersExternesDRV`, the shared base's, reads a marker before each
// article in the bases of this product from 16.0.0 and of the marks product from 11.0.0 (three numbers
// compared), and in no other base (the shared school product's included).
//
// The external files live beside the base, and their folders come from the table's configuration,
// which is made again for the base's name when a base is created, after each read and after a save
// under another name. Files changed since the last save wait in a pending folder of the external-file
// service (model/shared/service_cp_fichier_externe.h), reached through the base's proxies when it is
// registered there:
// - after a read of a base of the version this program writes (three numbers), unless the base is
//   loaded from a stream, the service re-applies the pending files to their articles and empties the
//   folder (a base of another version leaves the folder untouched);
// - after a write, unless the base is a copy this server does not own, the service empties it.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/conversion_dynamique.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The steps around the products' class: the configuration reset and the pending files.
struct TSuiviFichiersExternes {
  // The table's configuration made again for the base's name.
  static void ReinitialiserConfiguration(TNetXi& ANetXi);
  static void ApresLecture(TNetXi& ANetXi);
  static void ApresEcriture(TNetXi& ANetXi);
};

template <class B>
class TFichiersExternesSuivis : public B {
 public:
  using B::B;
  // Read in series: the policy works around the datum, not its articles.
  using TSerieAdmise = TFichiersExternesSuivis;
  // The external-file table stored.
  TXiFichierExterne* TableFichierExterne() const { return ConversionDynamique<TXiFichierExterne>(this->XiObj()); }
  void ConfigurationSurCreationBase() override {
    B::ConfigurationSurCreationBase();
    TSuiviFichiersExternes::ReinitialiserConfiguration(*this);
  }
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireApresLectureDonnee(AErreur);
    TSuiviFichiersExternes::ApresLecture(*this);
  }
  void FaireApresEcritureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireApresEcritureDonnee(AErreur);
    TSuiviFichiersExternes::ApresEcriture(*this);
  }
};

// clang-format off
#define NV_STOCKAGE_FichierExterne(E)                                                              \
  E(Nom, "FICHIEREXTERNE")                                                                         \
  E(Famille, MonoFichier)                                                                          \
  E(Courante, TNetFichierExterne, "TypeNetFichierExterne", ParChamps, 24, TFichiersExternesSuivis) \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, Courante, 4, Cardinal, Genre, Genre, Copie)                                             \
  E(Champ, Courante, 8, Chaine, CheminRelatif, CheminRelatif, Copie)                               \
  E(Champ, Courante, 12, Int64, Taille, Taille, Copie)                                             \
  E(Champ, Courante, 20, Chaine, Checksum, Checksum, Copie)
// clang-format on

NV_STOCKAGE(FichierExterne)

// The shared base's class: its article markers, and the root folders by kind.
class TNetFichiersExternesDRV : public TNetFichierExterne {
  NV_CLASSE(TNetFichiersExternesDRV, TNetFichierExterne)
 public:
  using TNetFichierExterne::TNetFichierExterne;
  // The factory given to AjouterNetXiMF.
  static TNetXi* Creer(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable);

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  // Kinds 1 to 3: true, APathRepertoire the kind's root folder in the current configuration (empty when
  // the configuration does not know the kind); any other kind: false and an empty path.
  bool CheminRacinePourGenre(uint32_t AGenre, std::string& APathRepertoire);
};

// Registers the shared base's class over the external-file table of the base.
class TInstanciateurFichierExterneDRV {
 public:
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};

}  // namespace nv
