// The base of the pupils' storage tests: a product base registering the national pupils, the pupils, the
// old council pupils and places (in that order), opened as a file of the version given, with recording
// doubles of the address, pupil and geography services on its proxy list, the empty exit regime
// recorded, and makers of the articles the stored records refer to (their Idents).
//
// Ownership: the fixture owns the base and the doubles. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_geographie_essai.h"
#include "storage/shared/support/services_personnes_essai.h"
#include "storage/timetable/net_table_zyv_eleve.h"
#include "storage/timetable/net_table_zyv_eleve_gep.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/services_eleve_essai.h"

namespace nv::test {

// One school year as the packed layouts store it (67 bytes) and as the aligned ones do (64 bytes): the
// Idents given, the repeating flag set, the dates 44000 and 44300, the class name.
inline std::string Annee67(uint32_t AMEF, uint32_t ARegime, uint32_t ASortie, uint32_t AStatut,
                           const std::u16string& AClasse) {
  return TRecord(67)
      .A(0, Entier(static_cast<int32_t>(AMEF)))
      .A(4, std::string(1, '\x01'))
      .A(5, Entier(static_cast<int32_t>(ARegime)))
      .A(9, Entier(static_cast<int32_t>(ASortie)))
      .A(13, Entier(static_cast<int32_t>(AStatut)))
      .A(17, Double(44000))
      .A(25, Double(44300))
      .A(33, Large(AClasse))
      .Octets;
}
inline std::string Annee64(uint32_t AMEF, uint32_t ARegime, uint32_t ASortie, uint32_t AStatut,
                           const std::string& AClasse) {
  return TRecord(64)
      .A(0, Entier(static_cast<int32_t>(AMEF)))
      .A(4, std::string(1, '\x01'))
      .A(8, Entier(static_cast<int32_t>(ARegime)))
      .A(12, Entier(static_cast<int32_t>(ASortie)))
      .A(16, Entier(static_cast<int32_t>(AStatut)))
      .A(24, Double(44000))
      .A(32, Double(44300))
      .A(40, Ansi(AClasse))
      .Octets;
}

inline const std::vector<TNetBaseTables::TInstanciation>& InstanciationsEleves() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurLieu::Instancier, &TInstanciateurEleveGEP::Instancier, &TInstanciateurEleve::Instancier,
      &TInstanciateurEleveConseil::Instancier};
  return instanciations;
}

struct TElevesEssai {
  explicit TElevesEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F(InstanciationsEleves(), AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    F.NetBase->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    Personnes.Enregistrer(F.BaseXi);
    Eleves.Enregistrer(F.BaseXi);
    Geographie.Enregistrer(F.BaseXi);
    RegimeSortieVide = Fabrique.Creer("TXiRegimeSortie", true);
    F.BaseXi->FRegimeSortie->SetNumeroArticleVide(RegimeSortieVide);
  }
  // A new article of that table: its number, and its Ident.
  uint32_t Numero(std::string_view AClasse) { return Fabrique.Creer(AClasse, true); }
  uint32_t Ident(std::string_view AClasse) { return IdentDe(AClasse, Numero(AClasse)); }
  uint32_t IdentDe(std::string_view AClasse, uint32_t ANumero) {
    return Fabrique.Table(AClasse).NumeroEnIdent(ANumero);
  }
  // A new country of that name and nationality (the record maker varies the name only).
  uint32_t IdentPays(const std::string& ANom) {
    TypePays pays;
    F.BaseXi->FPays->InitialiserArticle(pays);
    pays.Nom = ANom;
    pays.Nationalite = ANom;
    return IdentDe("TXiPays", F.BaseXi->FPays->CreerCS(pays));
  }
  // Reads the records as a datum of the table (marked when the layout is).
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  // The article of that Ident.
  template <class T>
  T Article(TXiClientServeur<T>* ATable, uint32_t AIdent) {
    for (uint32_t n : ATable->NumerosArticles())
      if (ATable->Get(n).Ident == AIdent) return ATable->Get(n);
    ADD_FAILURE() << "no article of ident " << AIdent;
    return {};
  }

  TStockageZYV F;
  TFabriqueArticles Fabrique;
  TServicesPersonnesEssai Personnes;
  TServiceEleveEssai Eleves;
  TServicesGeographieEssai Geographie;
  uint32_t RegimeSortieVide = 0;
};

// The old empty pupil regime (the one without long label): its Ident.
inline uint32_t RegimeEleveAncienVide(TElevesEssai& E) {
  TypeRegimeEleve regime;
  E.F.BaseXi->FRegimeEleve->InitialiserArticle(regime);
  regime.LibelleCourt = "VIDE";
  return E.IdentDe("TXiRegimeEleve", E.F.BaseXi->FRegimeEleve->CreerCS(regime));
}

// A record cut at any byte of its second record stops the read with the file error; the first article
// stays.
inline void VerifierRecordsCoupes(TElevesEssai& E, const std::string& ANom, TXiClientServeur_& ATable) {
  TNetXi* netXi = E.F.NetXi(ANom);
  const size_t taille = static_cast<size_t>(netXi->TailleNetArticle());
  const bool marques = netXi->InfosArticle().GestionCanaryArticle;
  const std::string entier =
      Donnee(2, {TRecord(taille).A(0, Entier(1)).Octets, TRecord(taille).A(0, Entier(2)).Octets}, marques);
  for (size_t coupure = entier.size() - taille - (marques ? 4 : 0); coupure < entier.size(); ++coupure) {
    ATable.Vider();
    EXPECT_THROW(LireDonnee(*netXi, entier.substr(0, coupure), FormatterZYV()), EExceptionLectureFichier)
        << netXi->ClassName() << " cut at " << coupure;
    EXPECT_EQ(ATable.NombreArticles(), 1u) << netXi->ClassName() << " cut at " << coupure;
  }
}

}  // namespace nv::test
