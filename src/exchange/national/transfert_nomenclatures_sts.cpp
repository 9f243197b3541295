// The transfers of the STS-Web establishment and nomenclatures; see transfert_nomenclatures_sts.h.
#include "exchange/national/transfert_nomenclatures_sts.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/horloge.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/outil_duree.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/national/transfert_individus_sts.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/appels_services_declares.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

namespace {

using enum TypeArticle;
using enum TypeTraitementGEP;

// The number recorded is the record's own, so AType has to be the record's own type; another type
// would file the translation under an unrelated record.
void Traduire(TArticleImportExport& AArticle, TypeArticle AType, uint32_t ANouveau) {
  if (TTableImportExport* table = AArticle.GetTableDeTypeArticle(AType))
    table->AddTranslation(static_cast<uint32_t>(AArticle.NumeroArticle()), ANouveau);
}

std::string Trim(const std::string& ATexte) { return std::string(Rogner(ATexte)); }

// Raises a to z and leaves other bytes alone, accented letters included; this suits establishment
// codes, which are compared through it.
std::string Majuscules(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ATexte;
}

// Rank 0 means that the engine has not chosen an establishment, as after
// ChoisirEtablissementSTSWEB for TG_ConstruireBase; the current or main one then serves.
uint32_t RangEtablissement(TArticleImportExport& AArticle, TBaseXiZYV& ABase) {
  sts::TImportExport* moteur = AArticle.ImportExport();
  const uint32_t rang = moteur ? moteur->NumeroEtablissementBase() : 0;
  return rang != 0 ? rang : EtablissementImport(ABase);
}

// Without an engine the treatment is TG_Aucun, which enters none of the branches reserved to a
// given treatment.
TypeTraitementGEP TraitementDe(TArticleImportExport& AArticle) {
  return AArticle.ImportExport() ? AArticle.ImportExport()->TypeTraitement() : TG_Aucun;
}

IPtr<IErreurStatut> Statut(const std::string& ATexte, TypeErreurStatuts AFlags) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(ATexte, AFlags));
}

// Callers may read FEtablissementBase at this rank once the result is true, since the table's
// presence is part of the test.
bool RangExiste(TBaseXiZYV& ABase, uint32_t ARang) {
  return ARang != 0 && ABase.FEtablissementBase && ABase.FEtablissementBase->Existe(ARang);
}

// The year a new base has: from the latest first weekday of the grid up to today, 364 days.
bool AnneeDeNouvelleBase(TBaseXiZYV& ABase) {
  // A year edited since the base was made should not be replaced by the file's, so
  // TArticleAnneeScolaire asks this before changing the dates.
  if (!ABase.FParametresAnnee || !ABase.FParametresGrille) return false;
  // The time of day is dropped so that dates compare exactly.
  TDateTime jour = std::floor(MaintenantLocal());
  const int premier = static_cast<int>(ABase.FParametresGrille->PremierJourSemaine());
  // Goes back day by day to the grid's first weekday: with a week starting on Monday, a Thursday
  // needs 3 steps. If the first weekday is outside 1 to 7, the day stays today.
  for (int n = 0; n < 7 && JourDeLaSemaine(jour) != premier && premier >= 1 && premier <= 7; ++n) jour -= 1;
  const TDateTime debut = ABase.FParametresAnnee->PremiereDate();
  // Both ends count, so a last day at +363 makes 364 days, or 52 whole weeks. A start equal to
  // today is accepted as well as the start of the week.
  return (debut == jour || debut == std::floor(MaintenantLocal())) &&
         ABase.FParametresAnnee->DerniereDate() == debut + 363;
}

}  // namespace

IPtr<IErreurStatut> ChoisirEtablissementSTSWEB(const std::string& ACode, TypeTraitementGEP AType, uint32_t ARangMoteur,
                                               sts::TImportExport* AMoteur, uint32_t& ARang) {
  // The rank is cleared first, so a caller that receives a status never reads a stale value.
  ARang = 0;
  // A base under construction has nothing to be matched against: the rank stays 0 and no check is
  // made.
  if (AType == TG_ConstruireBase) return nullptr;
  TBaseXiZYV& base = BaseXiZYVCourante();
  const uint32_t traitement = TraitementEtablissementDeTraitementGEP(AType);
  // An empty message becomes a silent cancellation; a message becomes a warning that stops the
  // import and is traced for the user.
  const auto refus = [](const std::string& AMessage) {
    return AMessage.empty() ? Statut(std::string(), TypeErreurStatuts{TS_ANNULATION})
                            : Statut(AMessage, TypeErreurStatuts{TS_WARNING, TS_STOP, TS_TRACEUSER});
  };
  // Checks a number, from the file or typed in, against the establishment expected. ARang is
  // written last, once the check has passed and the chosen rank is known to exist.
  const auto controler = [&](const std::string& ANumero) -> IPtr<IErreurStatut> {
    std::string message;
    uint32_t choisi = 0;
    // Before the run has chosen one, the establishment the import works on is the current one, else the main.
    const uint32_t attendu = ARangMoteur != 0 ? ARangMoteur : EtablissementImport(base);
    if (!ControlerEtablissementImporte(base, std::string(TypeChaineCourte8(ANumero)), traitement, &message, attendu,
                                       choisi))
      return refus(message);
    if (!RangExiste(base, choisi)) return refus(message.empty() ? MsgEtablissementPrincipalInaccessible : message);
    ARang = choisi;
    return nullptr;
  };
  // A code in the file takes precedence; the rows of the base are looked at when there is none.
  if (!ACode.empty()) return controler(ACode);
  const size_t lignes = base.FEtablissementBase ? base.FEtablissementBase->NombreArticles() : 0;
  // With several establishments and no code, nothing tells them apart, so the engine's earlier
  // choice is returned, which may be 0.
  if (lignes >= 2) {
    ARang = ARangMoteur;
    return nullptr;
  }
  // A supplementary import needs a number to go by, so it is requested through the engine. Without
  // an engine, or when the entry is given up, the import is cancelled.
  if (AType == TG_ImporterBaseGEPSupplementaire) {
    std::string numero, nom;
    uint32_t genre = 0;
    if (!AMoteur || !AMoteur->SaisirEtablissement(numero, nom, genre))
      return Statut(std::string(), TypeErreurStatuts{TS_ANNULATION});
    // The number entered goes through the same check as one read in the file. Its success
    // guarantees that the row read just below exists.
    if (IPtr<IErreurStatut> statut = controler(numero)) return statut;
    const uint32_t etablissement = base.FEtablissementBase->Get(ARang).NumeroEtablissement;
    if (base.FEtablissement && base.FEtablissement->Existe(etablissement)) {
      AppelServiceEtablissement_ModifierNom(base, etablissement, nom);
      AppelServiceEtablissement_ModifierGenreEtablissement(base, etablissement, genre);
    }
    return nullptr;
  }
  // With one row or none, the main establishment is taken, and 0 when the table is absent.
  ARang = base.FEtablissementBase ? base.FEtablissementBase->NumeroPrincipal() : 0;
  return nullptr;
}

IPtr<IErreurStatut> TArticleUAJ::TraitementApresLecture() {
  try {
    sts::TImportExport* moteur = ImportExport();
    if (!moteur) return nullptr;
    const TypeTraitementGEP type = moteur->TypeTraitement();
    uint32_t rang = 0;
    // A non-null status means refusal and is passed on as it is, before the engine's rank or the
    // construction origins are changed.
    if (IPtr<IErreurStatut> statut =
            ChoisirEtablissementSTSWEB(GetCode(), type, moteur->NumeroEtablissementBase(), moteur, rang))
      return statut;
    // These two treatments mark every establishment row as coming from STS-Web, not just the
    // chosen one.
    if ((type == TG_ImporterBaseGEPSupplementaire || type == TG_EtablirCorrespondances) &&
        BaseXiZYVCourante().FEtablissementBase) {
      TBaseXiZYV& base = BaseXiZYVCourante();
      AppelServiceEtablissementBase_ModifierOrigineConstructionTableauEtablissements(
          base, base.FEtablissementBase->NumerosArticles(), TypeOrigineConstruction::OC_STSWEB);
    }
    // The transfers that follow find their establishment here, through RangEtablissement.
    moteur->SetNumeroEtablissementBase(rang);
    return nullptr;
  } catch (const std::exception& e) {
    // Here the exception's text reaches the user and stops the import, whereas a failed transfer
    // gives the transfer warning.
    return Statut(e.what(), TypeErreurStatuts{TS_WARNING, TS_STOP, TS_TRACEUSER});
  }
}

IPtr<IErreurStatut> TArticleUAJ::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    const uint32_t rang = RangEtablissement(*this, base);
    // Recorded before the early returns below. TArticleAcademie finds its establishment through
    // this translation, so it has to be transferred after this record.
    Traduire(*this, AR_UAJ, rang);
    if (!RangExiste(base, rang) || !base.FEtablissement) return nullptr;
    TypeEtablissementBase ligne = base.FEtablissementBase->Get(rang);
    const uint32_t numero = ligne.NumeroEtablissement;
    if (!base.FEtablissement->Existe(numero)) return nullptr;
    TypeEtablissement etablissement = base.FEtablissement->Get(numero);
    const TypeTraitementGEP type = TraitementDe(*this);
    const std::string code = GetCode();
    // The base takes the file's code when it is being built; in the other treatments its own code
    // is kept.
    if (type == TG_ConstruireBase) etablissement.NumeroRNE = code;
    // Any other treatment updates the establishment when the codes agree without regard to case,
    // "0123456x" with "0123456X" for instance. If they differ, its name, address and status stay
    // as they are.
    const bool miseAJour = type == TG_ConstruireBase || type == TG_ImporterBaseGEPSupplementaire ||
                           Majuscules(etablissement.NumeroRNE) == Majuscules(code);
    TypeCoordonneesEtablissement coordonnees{};
    if (miseAJour) {
      // The present coordinates are loaded first so that those the file does not give survive the
      // write, which replaces the whole set.
      if (base.FRequetesEtablissement) coordonnees = base.FRequetesEtablissement->GetCoordonnees(numero);
      etablissement.Nom = GetDenomPrinc() + " " + GetDenomCompl();
      coordonnees.Adresse1 = GetAdresse();
      coordonnees.CodePostal = GetCodePostal();
      uint32_t departement = 0, ville = 0;
      TConvertisseurVilleDepartement(&base).ConvertirDepuisLibelles(std::string(), GetCommune(), departement, ville);
      // A town that is not recognised gives 0, and the number already held is kept.
      if (ville != 0) coordonnees.NumeroVille = ville;
      coordonnees.TelSecretariat = GetTelephone();
      // The comparison is exact: "prive" gives a private establishment, any other text, even
      // empty, a public one.
      etablissement.Statut =
          GetStatut() == "prive" ? TypeStatutEtablissement::SE_Prive : TypeStatutEtablissement::SE_Public;
      if (sts::TImportExport* moteur = ImportExport()) ligne.DateFichiersSconet = moteur->DateFichier();
      ligne.Sensible = GetEtablissementSensible();
      ligne.OrigineConstruction = TypeOrigineConstruction::OC_STSWEB;
    }
    // Outside the update on purpose of keeping a trace: the file's code is stored on the row even
    // when the establishment's own details are left alone.
    ligne.NumeroRNESconet = code;
    // The writes stop at the first refusal, and those already accepted are not undone. When there
    // is no update, the values written are the ones just read.
    if (!AppelServiceEtablissementBase_ModifierSensible(base, rang, ligne.Sensible) ||
        !AppelServiceEtablissementBase_ModifierDateFichiersSconet(base, rang, ligne.DateFichiersSconet) ||
        !AppelServiceEtablissementBase_ModifierOrigineConstructionEtablissement(base, rang, ligne.OrigineConstruction))
      return CreateWarningTransfertGEP();
    bool fait = AppelServiceEtablissementBase_ModifierNumeroRNESconet(base, rang, ligne.NumeroRNESconet);
    if (miseAJour)
      fait = fait && AppelServiceEtablissement_ModifierSurModele(base, numero, etablissement) &&
             AppelServiceEtablissement_ModifierCoordonnees(base, numero, coordonnees);
    if (!fait) return CreateWarningTransfertGEP();
    // Reached after all the writes have succeeded.
    InitialiserChainesImportExport(&base);
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleAcademie::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    uint32_t rang = 0;
    // The translated number is a rank in the base's establishment rows; the establishment itself
    // is reached through that row.
    if (!Translater(AR_UAJ, GetNumeroEtablissement(), rang) || !RangExiste(base, rang) || !base.FEtablissement)
      return CreateWarningTransfertGEP();
    const uint32_t numero = base.FEtablissementBase->Get(rang).NumeroEtablissement;
    if (!base.FEtablissement->Existe(numero) || !AppelServiceEtablissement_ModifierAcademie(base, numero, GetLibelle()))
      return CreateWarningTransfertGEP();
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleAnneeScolaire::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    const TypeTraitementGEP type = TraitementDe(*this);
    // The dates are changed for a base under construction whose year is still the one it was given
    // at its making.
    if (type == TG_ConstruireBase && AnneeDeNouvelleBase(base)) {
      const TDateTime debut = GetDateDebut();
      // The end is counted from the start of the week holding the first day, so that the year ends
      // with a full week. If the year begins on a Thursday and weeks on Monday, the end is a
      // Sunday, 360 days after the first day.
      const TDateTime fin = base.FParametresGrille->DateDebutSemaineDeLaDate(debut) + 363;
      AppelGarde<IServiceParametresAnnee>(
          base, [&](IServiceParametresAnnee& S) { S.ModifierPremiereEtDerniereDate(debut, fin, false); });
    }
    // The file's school year is kept on the establishment for these three treatments, whether or
    // not the dates were changed.
    if (type == TG_ConstruireBase || type == TG_ImporterBaseGEPSupplementaire || type == TG_EtablirCorrespondances)
      AppelServiceEtablissementBase_ModifierAnneeScolaireSconetEtablissement(base, RangEtablissement(*this, base),
                                                                             static_cast<int32_t>(GetAnnee()));
  } catch (const std::exception&) {
    // Reported by nothing: the base stays as it was.
  }
  return nullptr;
}

IPtr<IErreurStatut> TArticleMatiere::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FMatiereGEP) return CreateWarningTransfertGEP();
    TypeMatiereGEP matiere{};
    base.FMatiereGEP->InitialiserArticle(matiere);
    // The file's code goes to Matricule, while Code receives the management code; the two must not
    // be swapped.
    matiere.Matricule = GetCode();
    matiere.Code = Trim(GetCodeGestion());
    matiere.Libelle = Trim(GetLibelleCourt());
    matiere.LibelleLong = GetLibelleLong();
    matiere.ETP = false;
    matiere.Traite = false;
    matiere.NumeroEtablissementBase = RangEtablissement(*this, base);
    if (!CreerSurModeleViaServiceMatiereGEP(matiere)) return CreateWarningTransfertGEP();
    // TArticleProgramme reads this translation, so the subjects have to come before the
    // programmes.
    Traduire(*this, AR_MATIERE, base.FMatiereGEP->NumArticleCourant());
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleMEFSTAT4::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FMEFStat4GEP) return CreateWarningTransfertGEP();
    TypeMEFStat4GEP mef{};
    base.FMEFStat4GEP->InitialiserArticle(mef);
    mef.Code = GetCode();
    mef.IndemnitePP = GetIndemnitePP();
    uint32_t numero = 0;
    // On a refusal a record of the same code is looked for: it is reused with its indemnity
    // brought up to date, so importing again still gives a translation.
    if (CreerSurModeleViaServiceMEFStat4GEP(mef)) {
      numero = base.FMEFStat4GEP->NumArticleCourant();
    } else if (base.FMEFStat4GEP->Existe(GetCode(), numero)) {
      ModifierIndemnitePPViaServiceMEFStat4GEP(numero, GetIndemnitePP());
    } else {
      return CreateWarningTransfertGEP();
    }
    Traduire(*this, AR_MEFSTAT4, numero);
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleMEF::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FMEFGEP) return CreateWarningTransfertGEP();
    TypeMEFGEP mef{};
    base.FMEFGEP->InitialiserArticle(mef);
    mef.Matricule = Trim(GetCode());
    mef.Code = Trim(GetFormation());
    mef.Code2 = Trim(GetSpecialite());
    mef.Libelle = Trim(GetLibelleEdition());
    mef.LibelleLong = Trim(GetLibelleLong());
    mef.NumeroMEFStat4 = 0;
    // The link is resolved by the code of the file's record, searched in the base, so the MEFSTAT4
    // records have to be transferred first. When the code is not found the MEF is still
    // transferred, with 0.
    if (GetTableDeTypeArticle(AR_MEFSTAT4) && GetNumeroMefstat4() != 0 && base.FMEFStat4GEP) {
      const std::string code = ImportExport()->GetClePrimaireArticle(GetNumeroMefstat4(), AR_MEFSTAT4, nullptr);
      uint32_t stat4 = 0;
      if (!code.empty() && base.FMEFStat4GEP->Existe(code, stat4)) mef.NumeroMEFStat4 = stat4;
    }
    // The search comes before the creation: a MEF with the same Code and Code2 is reused
    // unchanged, and the labels prepared above serve for a new one alone.
    uint32_t numero = base.FMEFGEP->NumeroArticleDeMEFsGEPParCodeEtCode2(mef.Code, mef.Code2);
    if (numero == 0) {
      if (!CreerSurModeleViaServiceMEFGEP(mef)) return CreateWarningTransfertGEP();
      numero = base.FMEFGEP->NumArticleCourant();
    }
    Traduire(*this, AR_MEF, numero);
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleModCours::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FModaliteGEP) return CreateWarningTransfertGEP();
    TypeModaliteGEP modalite{};
    base.FModaliteGEP->InitialiserArticle(modalite);
    modalite.Code = GetCode();
    modalite.CoEns = GetCoEnseignement();
    uint32_t numero = 0;
    // Creation is tried first; if it is refused, the existing modality of that code is taken and
    // its co-teaching flag aligned with the file.
    if (CreerSurModeleViaServiceModaliteGEP(modalite)) {
      numero = base.FModaliteGEP->NumArticleCourant();
    } else {
      numero = base.FModaliteGEP->NumeroArticleDeCode(modalite.Code);
      if (numero == 0) return CreateWarningTransfertGEP();
      ModifierCoEnsViaServiceModaliteGEP(numero, GetCoEnseignement());
    }
    Traduire(*this, AR_MOD_COURS, numero);
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleCivilite::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FCivilite) return CreateWarningTransfertGEP();
    using O = TypeOrigineCreationCivilite;
    // No title is created here. The four predefined ones are searched by origin, which does not
    // depend on the label they have in the base; any other, or one not found that way, is searched
    // by its short label.
    const O origine = TXiCivilite::RechercherOrigineCreationCiviliteSelonNomsInitiaux(GetLibelleCourt());
    uint32_t numero = 0;
    if (origine == O::OCC_Pre_Monsieur || origine == O::OCC_Pre_Mademoiselle || origine == O::OCC_Pre_Madame ||
        origine == O::OCC_Pre_MonsieurMadame)
      numero = base.FCivilite->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    if (numero == 0) numero = base.FCivilite->NumeroArticleDeNom(GetLibelleCourt());
    if (numero == 0) return CreateWarningTransfertGEP();
    Traduire(*this, AR_CIVILITE, numero);
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleTypeAHE::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FAHE) return CreateWarningTransfertGEP();
    TypeAHE ahe{};
    base.FAHE->InitialiserArticle(ahe);
    ahe.Code = GetCode();
    ahe.Libelle = GetLibelleCourt();
    ahe.LibelleLong = GetLibelleLong();
    ahe.Genre = TypeGenreAHE::Etablissement;
    ahe.DepuisGEP = true;
    uint32_t numero = 0;
    // If the creation is refused, the record must match on both code and label to be reused.
    if (CreerSurModeleViaServiceAHE(ahe)) {
      numero = base.FAHE->NumArticleCourant();
    } else {
      numero = base.FAHE->NumeroArticleDeCodeEtLibelle(ahe.Code, ahe.Libelle);
      if (numero == 0) return CreateWarningTransfertGEP();
      // An existing record is brought to the state a new one would have, DepuisGEP true and the
      // Etablissement kind, and the services are called for what differs.
      const TypeAHE existant = base.FAHE->Get(numero);
      if (!existant.DepuisGEP) ModifierDepuisGEPViaServiceAHE(numero, true);
      if (existant.Genre != TypeGenreAHE::Etablissement)
        ModifierGenreViaServiceAHE(numero, TypeGenreAHE::Etablissement);
    }
    Traduire(*this, AR_TYPE_AHE, numero);
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleProgramme::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    uint32_t matiere = 0, mef = 0;
    // Both the subject and the MEF must have been transferred before the programme that joins
    // them.
    if (!base.FRelationMatiereMEFGEP || !Translater(AR_MATIERE, GetNumeroMatiere(), matiere) ||
        !Translater(AR_MEF, GetNumeroMEF(), mef))
      return CreateWarningTransfertGEP();
    TypeRelationMatiereMEFGEP relation{};
    base.FRelationMatiereMEFGEP->InitialiserArticle(relation);
    relation.NumeroMatiere = matiere;
    relation.NumeroMEF = mef;
    const int32_t places = TOutilDuree::HeuresEnDoubleNombrePlaces(base.RangBase(), GetHoraire());
    // The number of places is signed and the field is not: without this test, -1 would be stored
    // as 4294967295.
    relation.DureeService = places > 0 ? static_cast<uint32_t>(places) : 0;
    uint32_t numero = 0;
    // Creation and search both leave the relation as the table's current article, so its number is
    // read the same way. An existing relation keeps its duration.
    if (CreerSurModeleViaServiceRelationMatiereMEFGEP(relation))
      numero = base.FRelationMatiereMEFGEP->NumArticleCourant();
    else if (ChercherRelationMatiereMEFGEP(matiere, mef, TypeModaliteDElection::SansModalite))
      numero = base.FRelationMatiereMEFGEP->NumArticleCourant();
    if (numero == 0) return CreateWarningTransfertGEP();
    Traduire(*this, AR_PROGRAMME, numero);
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

}  // namespace nv
