// The GEP import's pupils (declared in import_gep.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/eleves_responsables.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/extraction.h"
#include "engine/domain/gestion_eleve.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_eleves.h"
#include "model/params/requetes_personne.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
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
  const bool idPrvValide = ANouveau.IdPrv != 0 && TRequetesSconet::EstValideIdentSconet(ANouveau.IdPrv);
  if (AModes == ModeGEPSynchroEleves) {
    appel(a.IdPrv != ANouveau.IdPrv && idPrvValide, [&](E& S) { S.ModifierIdPrv(AEleve, ANouveau.IdPrv); });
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
  const TypeInfoNaissance& an = a.InfoNaissance;
  const TypeInfoNaissance& nn = ANouveau.InfoNaissance;
  appel(an.Date != nn.Date && nn.Date != 0, [&](E& S) { S.ModifierDate(AEleve, nn.Date); });
  appel(a.IdPrv != ANouveau.IdPrv && idPrvValide, [&](E& S) { S.ModifierIdPrv(AEleve, ANouveau.IdPrv); });
  appel(a.NumeroDefautEtablissement != ANouveau.NumeroDefautEtablissement,
        [&](E& S) { S.ModifierNumeroDefautEtablissement(AEleve, ANouveau.NumeroDefautEtablissement); });
  appel(change(a.NumeroDansEtablissement, ANouveau.NumeroDansEtablissement),
        [&](E& S) { S.ModifierNumeroDansEtablissement(AEleve, ANouveau.NumeroDansEtablissement.VersChaine()); });
  appel(a.DateSortieEtablissement != ANouveau.DateSortieEtablissement,
        [&](E& S) { S.ModifierDateSortieEtablissement(AEleve, ANouveau.DateSortieEtablissement); });
  appel(an.NumeroVilleNaissance != nn.NumeroVilleNaissance && nn.NumeroVilleNaissance != 0,
        [&](E& S) { S.ModifierVilleNaissance(AEleve, nn.NumeroVilleNaissance); });
  appel(an.NumeroPaysNat != nn.NumeroPaysNat && nn.NumeroPaysNat != 0,
        [&](E& S) { S.ModifierPaysNationalite(AEleve, nn.NumeroPaysNat); });
  appel(an.NumeroPaysNaissance != nn.NumeroPaysNaissance && nn.NumeroPaysNaissance != 0,
        [&](E& S) { S.ModifierPaysNaissance(AEleve, nn.NumeroPaysNaissance); });
  appel(an.Sexe != nn.Sexe, [&](E& S) { S.ModifierSexe(AEleve, nn.Sexe); });
  // Each year's MEF, regime and status; the class name of the previous year; the current year's repeater
  // flag.
  for (const TypeGenreAnnee genre : {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente}) {
    const TypeInfoAnnee& aa = a.InfosAnnees[genre];
    const TypeInfoAnnee& na = ANouveau.InfosAnnees[genre];
    appel(aa.NumeroMEF != na.NumeroMEF && na.NumeroMEF != 0, [&](E& S) { S.ModifierMEF(AEleve, na.NumeroMEF, genre); });
    appel(aa.NumeroRegimeEleve != na.NumeroRegimeEleve && na.NumeroRegimeEleve != 0,
          [&](E& S) { S.ModifierRegimeEleve(AEleve, na.NumeroRegimeEleve, genre); });
    appel(aa.NumeroStatutEleve != na.NumeroStatutEleve && na.NumeroStatutEleve != 0,
          [&](E& S) { S.ModifierStatutEleve(AEleve, na.NumeroStatutEleve, genre); });
    if (genre != TypeGenreAnnee::IA_EnCours)
      appel(change(aa.NomClasse, na.NomClasse),
            [&](E& S) { S.ModifierNomClasse(AEleve, na.NomClasse.VersChaine(), genre); });
    else
      appel(aa.Redoublant != na.Redoublant, [&](E& S) { S.ModifierRedoublant(AEleve, na.Redoublant, genre); });
  }
  const TypeCoordonnees ac = ABase.FEleve->GetCoordonnees(AEleve);
  appel(ac.TelephoneFixe != AC.TelephoneFixe && !AC.TelephoneFixe.empty(),
        [&](E& S) { S.ModifierTelephone(AEleve, AC.TelephoneFixe); });
  appel(ac.SMSAutorise != AC.SMSAutorise && AC.SMSAutorise, [&](E& S) { S.ModifierAvecSMS(AEleve, true); });
  appel(a.AdhesionTransport != ANouveau.AdhesionTransport && ANouveau.AdhesionTransport,
        [&](E& S) { S.ModifierAdhesionTransport(AEleve, true); });
  // The address lines, only from an address that has one.
  const std::string* anciennes[] = {&ac.Adresse1, &ac.Adresse2, &ac.Adresse3, &ac.Adresse4};
  const std::string* nouvelles[] = {&AC.Adresse1, &AC.Adresse2, &AC.Adresse3, &AC.Adresse4};
  if (!AC.Adresse1.empty() || !AC.Adresse2.empty() || !AC.Adresse3.empty() || !AC.Adresse4.empty())
    for (int32_t ligne = 0; ligne < 4; ++ligne)
      appel(*anciennes[ligne] != *nouvelles[ligne],
            [&](E& S) { S.ModifierAdresse(AEleve, *nouvelles[ligne], ligne + 1); });
  appel(ac.CodePostal != AC.CodePostal && !AC.CodePostal.empty(),
        [&](E& S) { S.ModifierCodePostal(AEleve, AC.CodePostal); });
  appel(ac.EMail != AC.EMail && !AC.EMail.empty(), [&](E& S) { S.ModifierEmail(AEleve, AC.EMail, false); });
  appel(ac.NumeroVille != AC.NumeroVille && AC.NumeroVille != 0,
        [&](E& S) { S.ModifierVille(AEleve, AC.NumeroVille); });
  appel(a.NumeroProvenance != ANouveau.NumeroProvenance && ANouveau.NumeroProvenance != 0,
        [&](E& S) { S.ModifierProvenance(AEleve, ANouveau.NumeroProvenance); });
  appel(a.NumeroMotifDeSortie != ANouveau.NumeroMotifDeSortie && ANouveau.NumeroMotifDeSortie != 0,
        [&](E& S) { S.ModifierMotifDeSortie(AEleve, ANouveau.NumeroMotifDeSortie); });
  appel(ac.NumeroPays != AC.NumeroPays && AC.NumeroPays != 0, [&](E& S) { S.ModifierPays(AEleve, AC.NumeroPays); });
  if (a.NumeroEleveGEP != ANouveau.NumeroEleveGEP)
    AppelGarde<E>(ABase, [&](E& S) { S.ModifierGEPEleve(AEleve, ANouveau.NumeroEleveGEP); });
  appel(change(a.NomDivisionGEP, ANouveau.NomDivisionGEP),
        [&](E& S) { S.ModifierNomDivisionGEP(AEleve, ANouveau.NomDivisionGEP.VersChaine()); });
  return modifie;
}

// The first class of the GEP division's name (16 characters); 0 when none.
uint32_t ClasseDeDivision(TBaseXiZYV& ABase, const std::string& ADivision) {
  if (ADivision.empty() || !ABase.FClasse) return 0;
  return ABase.FClasse->NumeroArticleDeNom(TypeChaineCourte16(ADivision));
}

// The class of the GEP division's name receives the pupil, unless it is its class already.
void PlacerDansLaClasse(TBaseXiZYV& ABase, uint32_t AEleve, const std::string& ADivision) {
  if (const uint32_t classe = ClasseDeDivision(ABase, ADivision))
    CreationRelationRessourceEleveViaServiceRelationRessourceEleve(classe, AEleve, TypeGenreRessource::Classe, false);
}

// The pupil's class memberships, in creation order.
TCardinalDynArray AppartenancesClasses(TBaseXiZYV& ABase, uint32_t AEleve) {
  TCardinalDynArray relations;
  if (!ABase.FRelationRessourceEleve) return relations;
  for (uint32_t r : ABase.FRelationRessourceEleve->NumerosArticlesDEleveNumero(AEleve))
    if (ABase.FRelationRessourceEleve->Get(r).GenreRessource == TypeGenreRessource::Classe) relations.push_back(r);
  return relations;
}

// The class of a pupil follows its GEP pupil: a pupil who left loses its classes (and their parts); otherwise
// the class of its GEP division's name becomes its class when its last class is another. Whether it changed.
bool SuivreLaClasse(TBaseXiZYV& ABase, uint32_t AEleve, const std::string& ADivision) {
  const TCardinalDynArray relations = AppartenancesClasses(ABase, AEleve);
  const bool gestionParEleves = ABase.FParametresConfiguration && ABase.FParametresConfiguration->GestionParEleves();
  if (ABase.FEleve->LEleveNumeroEstSortiDeLEtablissement(AEleve, 0)) {
    if (relations.empty()) return false;
    return AppelGarde<IServiceRelationRessourceEleve>(ABase, [&](IServiceRelationRessourceEleve& S) {
      return S.SupprimerTableau(relations, gestionParEleves, true, true,
                                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
  }
  const uint32_t classe = ClasseDeDivision(ABase, ADivision);
  if (classe == 0) return false;
  const uint32_t derniere =
      relations.empty() ? 0 : ABase.FRelationRessourceEleve->Get(relations.back()).NumeroRessource;
  if (derniere == classe) return false;
  if (derniere == 0)
    return CreationRelationRessourceEleveViaServiceRelationRessourceEleve(classe, AEleve, TypeGenreRessource::Classe,
                                                                          gestionParEleves);
  return AppelGarde<IServiceRelationRessourceEleve>(ABase, [&](IServiceRelationRessourceEleve& S) {
    S.ChangerEleveDeRessource(AEleve, derniere, classe, TypeGenreRessource::Classe, gestionParEleves);
  });
}

// The GEP pupil's options whose GEP subject has its subject: (subject, rank, election modality), by rank.
struct TOptionGEP {
  uint32_t Matiere, Rang;
  TypeModaliteDElection Modalite;
};
std::vector<TOptionGEP> OptionsGEP(TBaseXiZYV& ABase, uint32_t AEleveGEP) {
  std::vector<TOptionGEP> options;
  TXiRelationMatiereEleveGEP* liens = ABase.FRelationMatiereEleveGEP;
  if (!liens) return options;
  for (uint32_t lien : liens->NumerosArticlesDEleveGEPNumero(AEleveGEP)) {
    const TypeRelationMatiereEleveGEP r = liens->Get(lien);
    if (const uint32_t matiere = NumeroMatiereDeMatiereGEP(r.NumeroMatiereGEP))
      options.push_back({matiere, r.Rang, r.ModaliteDElection});
  }
  return options;
}

// The pupil's options made from the GEP ones (a subject met twice once, at its first rank).
void CreerOptions(TBaseXiZYV& ABase, uint32_t AEleve, const std::vector<TOptionGEP>& AOptions) {
  for (const TOptionGEP& o : AOptions)
    AppelGarde<IServiceRelationMatiereEleve>(ABase, [&](IServiceRelationMatiereEleve& S) {
      uint32_t cree = 0;
      S.Creer(o.Matiere, AEleve, o.Rang, TypeGenreAnnee::IA_EnCours, o.Modalite, cree);
    });
}

// The pupil's options replaced by the GEP ones when their subjects differ and the GEP pupil has some.
bool SuivreLesOptions(TBaseXiZYV& ABase, uint32_t AEleve, uint32_t AEleveGEP) {
  const std::vector<TOptionGEP> gep = OptionsGEP(ABase, AEleveGEP);
  if (gep.empty() || !ABase.FRelationMatiereEleve) return false;
  std::set<uint32_t> voulues, actuelles;
  for (const TOptionGEP& o : gep) voulues.insert(o.Matiere);
  TCardinalDynArray relations;
  for (uint32_t r : ABase.FRelationMatiereEleve->NumerosArticlesDEleveNumero(AEleve)) {
    const TypeRelationMatiereEleve relation = ABase.FRelationMatiereEleve->Get(r);
    if (relation.GenreAnnee != TypeGenreAnnee::IA_EnCours) continue;
    relations.push_back(r);
    actuelles.insert(relation.NumeroMatiere);
  }
  if (voulues == actuelles) return false;
  AppelGardeTableau<IServiceRelationMatiereEleve>(ABase, relations, [&](IServiceRelationMatiereEleve& S) {
    return S.SupprimerTableau(relations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
  CreerOptions(ABase, AEleve, gep);
  return true;
}

// The establishment of a GEP pupil: that of its GEP division; 0 without one.
uint32_t EtablissementEleveGEP(TBaseXiZYV& ABase, const TypeEleveGEP& AGEP) {
  return ABase.FDivisionGEP && ABase.FDivisionGEP->Existe(AGEP.NumeroDivision)
             ? ABase.FDivisionGEP->Get(AGEP.NumeroDivision).NumeroEtablissementBase
             : 0;
}

// The main establishment of the base; 0 when it has none.
uint32_t EtablissementPrincipal(TBaseXiZYV& ABase) {
  if (!ABase.FEtablissementBase) return 0;
  for (uint32_t e : ABase.FEtablissementBase->NumerosArticles())
    if (ABase.FEtablissementBase->Get(e).Rang == TypeRangEtablissement::Et_Principal) return e;
  return 0;
}

// Whether a number is among the establishments of a synchronisation.
bool Parmi(const TCardinalDynArray* AEtablissements, uint32_t AEtablissement) {
  return AEtablissements &&
         std::find(AEtablissements->begin(), AEtablissements->end(), AEtablissement) != AEtablissements->end();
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
  const bool multi = EstMultiEtablissement(&ABase);
  const uint32_t courant = NumeroEtablissementCourant(ABase);
  const uint32_t principal = ie::EtablissementPrincipal(ABase);
  const TCardinalDynArray* importes = EtablissementsImportes();
  const TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(&ABase);
  // The update (32) brings the pupils found up to date, the import (16) the new ones: the update alone
  // creates no pupil.
  const bool creer = (modes & (ModeGEPImporterEleves | ModeGEPMiseAJourEleves)) != ModeGEPMiseAJourEleves;
  for (uint32_t n : elevesGEP->NumerosArticles()) {
    const TypeEleveGEP gep = elevesGEP->Get(n);
    if (!gep.ATraiter) continue;
    // In a base of several establishments, only the pupils of the establishment read (or of those of the
    // synchronisation) come in, with theirs as their establishment.
    uint32_t etablissement = principal ? principal : courant;
    if (multi) {
      const uint32_t sien = ie::EtablissementEleveGEP(ABase, gep);
      if (importes ? !ie::Parmi(importes, sien) : sien != courant) continue;
      etablissement = sien;
    }
    TypeEleve r{};
    TypeCoordonnees c{};
    ie::EleveDeGEP(ABase, gep, n, etablissement, r, c);
    const uint32_t trouve = ie::EleveCompatible(ABase, r, modes);
    // A pupil of another establishment is brought up to date only while the GEP one is still in this one,
    // or when it belongs to an establishment of the synchronisation.
    bool applicable = trouve != 0 && (!multi || !elevesGEP->AQuitteLEtablissement(n, 0));
    if (trouve && !applicable && importes)
      for (uint32_t e : *importes)
        if (DerniereClasseEleveDansEtablissement(ABase, trouve, e, false)) applicable = true;
    if (applicable && (modes & 0xA0) != 0) {
      bool modifie = ie::MettreAJourEleve(ABase, trouve, r, c, modes);
      if (modes != ModeGEPSynchroEleves) {
        if (ie::SuivreLaClasse(ABase, trouve, r.NomDivisionGEP.VersChaine())) modifie = true;
        if (ie::SuivreLesOptions(ABase, trouve, n)) modifie = true;
      }
      if (modifie) {
        ModifierEstExtraitEleve(&ABase, trouve, true);
        ++AMisAJour;
      }
    } else if (trouve) {
      if (eleves->Get(trouve).NumeroEleveGEP != n)
        AppelGarde<ie::E>(ABase, [&](ie::E& S) { S.ModifierGEPEleve(trouve, n); });
    } else if (creer && (!annee || !annee->DateAnterieureAAnneeScolaire(true, r.DateSortieEtablissement))) {
      // A pupil who left before the school year is not brought in.
      uint32_t cree = 0;
      AppelGarde<ie::E>(ABase, [&](ie::E& S) { S.CreerSurModeleAvecCoordonnees(r, c, cree); });
      if (!cree || !eleves->Existe(cree)) continue;
      ModifierEstExtraitEleve(&ABase, cree, true);
      ++AImportes;
      if (r.DateSortieEtablissement == 0 || !elevesGEP->AQuitteLEtablissement(n, 0))
        ie::PlacerDansLaClasse(ABase, cree, r.NomDivisionGEP.VersChaine());
      ie::CreerOptions(ABase, cree, ie::OptionsGEP(ABase, n));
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

TBilanElevesGEP ImporterElevesGEP(TBaseXiZYV& ABase, bool AAccepterGestionParEleves,
                                  const TOptionsGroupesGEP& AGroupes) {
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
  // The pupils extracted before the run stay so whatever the steps below do with the marks.
  std::vector<uint32_t> marques;
  for (uint32_t eleve : ABase.FEleve ? ABase.FEleve->NumerosArticles() : TCardinalDynArray{})
    if (ABase.FEleve->Get(eleve).EstExtrait) marques.push_back(eleve);
  ImporterElevesDeGEP(ABase, bilan.MisAJour, bilan.Importes);
  ImporterEtLierResponsablesGEP(ABase);
  // The synchronisation's option: the groups of its establishments matched, then their pupils assigned.
  const TCardinalDynArray* etablissements = EtablissementsImportes();
  if ((ModesTraitementGEP() & ModeGEPOptionSCONET) != 0 && etablissements) {
    for (uint32_t etablissement : *etablissements)
      MettreEnCorrespondanceGroupesGEP(ABase, etablissement, false, AGroupes, bilan.Messages);
    AffecterElevesGroupesGEP(ABase, GroupesDesGroupesGEPDEtablissements(ABase, *etablissements), AGroupes,
                             bilan.Messages);
  }
  for (uint32_t eleve : marques)
    if (ABase.FEleve->Existe(eleve) && !ABase.FEleve->Get(eleve).EstExtrait)
      ModifierEstExtraitEleve(&ABase, eleve, true);
  bilan.Texte = TexteBilanElevesGEP(ModesTraitementGEP(), bilan.Importes, bilan.MisAJour);
  return bilan;
}

}  // namespace nv
