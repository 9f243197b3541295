// The GEP import's pupils (declared in import_gep.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/extraction.h"
#include "engine/domain/gestion_eleve.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_eleves.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "net/services/appels_services.h"
#include "net/services/appels_services_declares.h"

namespace nv {
namespace {
namespace import_gep_eleves_detail {

using E = IServiceEleve;
using R = TypeRechercheEleveCompatible;

// The pupil record and its contact details of a GEP pupil, of the establishment AEtablissement.
void EleveDeGEP(TBaseXiZYV& ABase, const TypeEleveGEP& AGEP, uint32_t ANumeroGEP, uint32_t AEtablissement,
                TypeEleve& AEleve, TypeCoordonnees& ACoordonnees) {
  ABase.FEleve->InitialiserArticle(AEleve);
  if (ABase.FCoordonnees) ABase.FCoordonnees->InitialiserArticle(ACoordonnees);
  AEleve.Nom = AGEP.Nom.VersChaine();
  AEleve.Prenom = AGEP.Prenom.VersChaine();
  AEleve.Prenom2 = AGEP.Prenom2.VersChaine();
  AEleve.Prenom3 = AGEP.Prenom3.VersChaine();
  AEleve.NumeroNational = AGEP.NumeroNational.VersChaine();
  AEleve.IdPrv = AGEP.IdPrv;
  AEleve.InfoNaissance = AGEP.InfoNaissance;
  // A year without exit regime keeps the empty one the table gives (its none).
  for (size_t a = 0; a < std::size(AEleve.InfosAnnees.Elements); ++a) {
    const uint32_t sortie = AEleve.InfosAnnees.Elements[a].NumeroRegimeSortie;
    AEleve.InfosAnnees.Elements[a] = AGEP.InfosAnnees.Elements[a];
    if (AEleve.InfosAnnees.Elements[a].NumeroRegimeSortie == 0)
      AEleve.InfosAnnees.Elements[a].NumeroRegimeSortie = sortie;
  }
  // A year's GEP MEF becomes the base's MEF of the same codes when there is one.
  if (ABase.FMEF && ABase.FMEFGEP)
    for (TypeInfoAnnee& annee : AEleve.InfosAnnees.Elements)
      if (annee.NumeroMEF && ABase.FMEFGEP->Existe(annee.NumeroMEF)) {
        const TypeMEFGEP mef = ABase.FMEFGEP->Get(annee.NumeroMEF);
        if (const uint32_t m = ABase.FMEF->NumeroArticleDesParCodes(mef.Code, mef.Code2)) annee.NumeroMEF = m;
      }
  AEleve.AdhesionTransport = AGEP.AdhesionTransport;
  AEleve.NumeroProvenance = AGEP.NumeroProvenance;
  AEleve.NumeroMotifDeSortie = AGEP.NumeroMotifDeSortie;
  AEleve.NumeroDansEtablissement = AGEP.NumeroDansEtablissement.VersChaine();
  AEleve.DateSortieEtablissement = AGEP.DateSortieEtablissement;
  if (ABase.FDivisionGEP && ABase.FDivisionGEP->Existe(AGEP.NumeroDivision))
    AEleve.NomDivisionGEP = ABase.FDivisionGEP->Get(AGEP.NumeroDivision).Nom.VersChaine();
  AEleve.NumeroDefautEtablissement = AEtablissement;
  AEleve.NumeroEleveGEP = ANumeroGEP;
  ACoordonnees.TelephoneFixe = AGEP.Telephone.VersChaine();
  ACoordonnees.SMSAutorise = AGEP.AvecSMS;
  ACoordonnees.Adresse1 = AGEP.Adresse1.VersChaine();
  ACoordonnees.Adresse2 = AGEP.Adresse2.VersChaine();
  ACoordonnees.Adresse3 = AGEP.Adresse3.VersChaine();
  ACoordonnees.Adresse4 = AGEP.Adresse4.VersChaine();
  ACoordonnees.CodePostal = AGEP.CodePostal.VersChaine();
  ACoordonnees.EMail = AGEP.EMail.VersChaine();
  ACoordonnees.NumeroVille = AGEP.NumeroVille;
  ACoordonnees.NumeroPays = AGEP.NumeroPays;
}

// The stored pupil the GEP one designates: by all its fields, its first first name, its national number
// and its number in the establishment; then, for an update, by its three first names with an empty date
// or without the date.
uint32_t EleveCompatible(TBaseXiZYV& ABase, const TypeEleve& AEleve, uint16_t AModes) {
  TypeRecherchesEleveCompatible recherches{R::RechercheEleveCompatibleComplet,
                                           R::RechercheEleveCompatiblePremierPrenom};
  if (!AEleve.NumeroNational.VersChaine().empty()) recherches.Inclure(R::RechercheEleveCompatibleParNumeroNational);
  if (!AEleve.NumeroDansEtablissement.VersChaine().empty())
    recherches.Inclure(R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs);
  if (const uint32_t trouve = ABase.FRequetesEleves->TrouverEleveCompatible(AEleve, recherches, true)) return trouve;
  if ((AModes & ModeGEPMiseAJourEleves) == 0 && AModes != ModeGEPSynchroEleves) return 0;
  const TypeRecherchesEleveCompatible troisPrenoms{R::RechercheEleveCompatible3PrenomsAvecDateVide,
                                                   R::RechercheEleveCompatible3PrenomsSansLaDate};
  return ABase.FRequetesEleves->TrouverEleveCompatible(AEleve, troisPrenoms, false);
}

// The stored pupil brought to the GEP one, each field that differs (and, for most, is given) through its
// own method of the service; whether anything changed.
bool MettreAJourEleve(TBaseXiZYV& ABase, uint32_t AEleve, const TypeEleve& ANouveau, const TypeCoordonnees& AC,
                      uint16_t AModes) {
  const TypeEleve a = ABase.FEleve->Get(AEleve);
  bool modifie = false;
  const auto appel = [&](bool ACondition, auto AModification) {
    if (ACondition && AppelGarde<E>(ABase, AModification)) modifie = true;
  };
  const auto change = [](const auto& AAncien, const auto& ANouvelle) {
    return AAncien.VersChaine() != ANouvelle.VersChaine() && !ANouvelle.VersChaine().empty();
  };
  if (AModes == ModeGEPSynchroEleves) {
    appel(a.IdPrv != ANouveau.IdPrv && ANouveau.IdPrv != 0, [&](E& S) { S.ModifierIdPrv(AEleve, ANouveau.IdPrv); });
    appel(a.NumeroDefautEtablissement != ANouveau.NumeroDefautEtablissement,
          [&](E& S) { S.ModifierNumeroDefautEtablissement(AEleve, ANouveau.NumeroDefautEtablissement); });
    return modifie;
  }
  appel(change(a.Nom, ANouveau.Nom), [&](E& S) { S.ModifierNom(AEleve, ANouveau.Nom.VersChaine()); });
  appel(change(a.Prenom, ANouveau.Prenom), [&](E& S) { S.ModifierPrenom(AEleve, ANouveau.Prenom.VersChaine()); });
  appel(change(a.Prenom2, ANouveau.Prenom2), [&](E& S) { S.ModifierPrenom2(AEleve, ANouveau.Prenom2.VersChaine()); });
  appel(change(a.Prenom3, ANouveau.Prenom3), [&](E& S) { S.ModifierPrenom3(AEleve, ANouveau.Prenom3.VersChaine()); });
  appel(change(a.NumeroNational, ANouveau.NumeroNational),
        [&](E& S) { S.ModifierNumeroNational(AEleve, ANouveau.NumeroNational.VersChaine()); });
  appel(a.InfoNaissance.Date != ANouveau.InfoNaissance.Date && ANouveau.InfoNaissance.Date != 0,
        [&](E& S) { S.ModifierDate(AEleve, ANouveau.InfoNaissance.Date); });
  appel(a.IdPrv != ANouveau.IdPrv && ANouveau.IdPrv != 0, [&](E& S) { S.ModifierIdPrv(AEleve, ANouveau.IdPrv); });
  appel(a.NumeroDefautEtablissement != ANouveau.NumeroDefautEtablissement,
        [&](E& S) { S.ModifierNumeroDefautEtablissement(AEleve, ANouveau.NumeroDefautEtablissement); });
  appel(change(a.NumeroDansEtablissement, ANouveau.NumeroDansEtablissement),
        [&](E& S) { S.ModifierNumeroDansEtablissement(AEleve, ANouveau.NumeroDansEtablissement.VersChaine()); });
  appel(a.DateSortieEtablissement != ANouveau.DateSortieEtablissement,
        [&](E& S) { S.ModifierDateSortieEtablissement(AEleve, ANouveau.DateSortieEtablissement); });
  appel(a.InfoNaissance.Sexe != ANouveau.InfoNaissance.Sexe,
        [&](E& S) { S.ModifierSexe(AEleve, ANouveau.InfoNaissance.Sexe); });
  const TypeCoordonnees ac = ABase.FEleve->GetCoordonnees(AEleve);
  appel(ac.TelephoneFixe != AC.TelephoneFixe && !AC.TelephoneFixe.empty(),
        [&](E& S) { S.ModifierTelephone(AEleve, AC.TelephoneFixe); });
  appel(ac.CodePostal != AC.CodePostal && !AC.CodePostal.empty(),
        [&](E& S) { S.ModifierCodePostal(AEleve, AC.CodePostal); });
  appel(ac.EMail != AC.EMail && !AC.EMail.empty(), [&](E& S) { S.ModifierEmail(AEleve, AC.EMail, false); });
  appel(a.NumeroProvenance != ANouveau.NumeroProvenance && ANouveau.NumeroProvenance != 0,
        [&](E& S) { S.ModifierProvenance(AEleve, ANouveau.NumeroProvenance); });
  appel(a.NumeroMotifDeSortie != ANouveau.NumeroMotifDeSortie && ANouveau.NumeroMotifDeSortie != 0,
        [&](E& S) { S.ModifierMotifDeSortie(AEleve, ANouveau.NumeroMotifDeSortie); });
  if (a.NumeroEleveGEP != ANouveau.NumeroEleveGEP)
    AppelGarde<E>(ABase, [&](E& S) { S.ModifierGEPEleve(AEleve, ANouveau.NumeroEleveGEP); });
  appel(change(a.NomDivisionGEP, ANouveau.NomDivisionGEP),
        [&](E& S) { S.ModifierNomDivisionGEP(AEleve, ANouveau.NomDivisionGEP.VersChaine()); });
  return modifie;
}

// The class of the GEP division's name receives the pupil, unless it is its class already.
void PlacerDansLaClasse(TBaseXiZYV& ABase, uint32_t AEleve, const std::string& ADivision) {
  if (ADivision.empty() || !ABase.FClasse) return;
  if (const uint32_t classe = ABase.FClasse->NumeroArticleDeNom(TypeChaineCourte16(ADivision)))
    CreationRelationRessourceEleveViaServiceRelationRessourceEleve(classe, AEleve, TypeGenreRessource::Classe, false);
}

// "%d ..." with the count.
std::string Compte(const char* AModele, int32_t ANombre) {
  std::string texte = AModele;
  if (const size_t p = texte.find("%d"); p != std::string::npos) texte.replace(p, 2, std::to_string(ANombre));
  return texte;
}

}  // namespace import_gep_eleves_detail
}  // namespace

namespace ie = import_gep_eleves_detail;

void ImporterElevesDeGEP(TBaseXiZYV& ABase, int32_t& AMisAJour, int32_t& AImportes) {
  TXiEleveGEP* elevesGEP = ABase.FEleveGEP;
  TXiEleve* eleves = ABase.FEleve;
  if (!elevesGEP || !eleves || !ABase.FRequetesEleves) return;
  const uint16_t modes = ModesTraitementGEP();
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  const TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(&ABase);
  for (uint32_t n : elevesGEP->NumerosArticles()) {
    const TypeEleveGEP gep = elevesGEP->Get(n);
    if (!gep.ATraiter) continue;
    TypeEleve r{};
    TypeCoordonnees c{};
    ie::EleveDeGEP(ABase, gep, n, etablissement, r, c);
    const uint32_t trouve = ie::EleveCompatible(ABase, r, modes);
    if (trouve && (modes & 0xA0) != 0) {
      if (ie::MettreAJourEleve(ABase, trouve, r, c, modes)) {
        ModifierEstExtraitEleve(&ABase, trouve, true);
        ++AMisAJour;
      }
    } else if (trouve) {
      AppelGarde<ie::E>(ABase, [&](ie::E& S) { S.ModifierGEPEleve(trouve, n); });
    } else if (!annee || !annee->DateAnterieureAAnneeScolaire(true, r.DateSortieEtablissement)) {
      // A pupil who left before the school year is not brought in.
      uint32_t cree = 0;
      AppelGarde<ie::E>(ABase, [&](ie::E& S) { S.CreerSurModeleAvecCoordonnees(r, c, cree); });
      if (!cree || !eleves->Existe(cree)) continue;
      ModifierEstExtraitEleve(&ABase, cree, true);
      ++AImportes;
      if (r.DateSortieEtablissement == 0 || !elevesGEP->AQuitteLEtablissement(n, 0))
        ie::PlacerDansLaClasse(ABase, cree, r.NomDivisionGEP.VersChaine());
    }
  }
}

void ImporterEtLierResponsablesGEP(TBaseXiZYV& ABase) {
  std::map<uint32_t, uint32_t> correspondances;
  ImporterResponsablesGEP(ABase, correspondances);
  if (ModesTraitementGEP() == ModeGEPSynchroEleves) return;
  LierResponsablesElevesGEP(ABase, correspondances);
  AppelGarde<IServiceResponsable>(ABase, [](IServiceResponsable& S) {
    return S.SupprimerLesResponsablesNonDeleguesSansEleves(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

std::string TexteBilanElevesGEP(uint16_t AModes, int32_t AImportes, int32_t AMisAJour) {
  std::string texte;
  if (AModes & ModeGEPImporterEleves)
    texte = AImportes == 0   ? std::string(MsgAucunEleveImporte)
            : AImportes == 1 ? ie::Compte(MsgUnEleveImporte, 1)
                             : ie::Compte(MsgElevesImportes, AImportes);
  if (AModes & ModeGEPMiseAJourEleves) {
    if (!texte.empty()) texte += "\n";
    texte += AMisAJour == 0   ? TexteTraduit(CleAucunEleveMisAJour)
             : AMisAJour == 1 ? ie::Compte(MsgUnEleveMisAJour, 1)
                              : ie::Compte(MsgElevesMisAJour, AMisAJour);
  }
  return texte;
}

TBilanElevesGEP ImporterElevesGEP(TBaseXiZYV& ABase, bool AAccepterGestionParEleves) {
  TBilanElevesGEP bilan;
  if (ABase.FParametresConfiguration && !ABase.FParametresConfiguration->GestionParEleves()) {
    // The pupils come in only on a base that manages them: switched when the caller accepts it, and the
    // student-management step must keep it so.
    if (!AAccepterGestionParEleves ||
        !AppelGarde<IServiceParametresConfiguration>(
            ABase, [](IServiceParametresConfiguration& S) { S.ModifierGestionParEleves(true); })) {
      bilan.Abandonne = true;
      return bilan;
    }
    TerminerGestionEleves(ABase, true);
    if (!ABase.FParametresConfiguration->GestionParEleves()) {
      bilan.Abandonne = true;
      return bilan;
    }
  }
  // The classes, groups and teachers linked again to the GEP structures the pupils' reading brought.
  EtablirCorrespondances(ABase, false, true);
  std::set<uint32_t> mefCrees;
  ImporterMEFGEP(ABase, &mefCrees);
  ImporterRelationsMatiereMEFGEP(ABase, &mefCrees);
  ImporterElevesDeGEP(ABase, bilan.MisAJour, bilan.Importes);
  ImporterEtLierResponsablesGEP(ABase);
  bilan.Texte = TexteBilanElevesGEP(ModesTraitementGEP(), bilan.Importes, bilan.MisAJour);
  return bilan;
}

}  // namespace nv
