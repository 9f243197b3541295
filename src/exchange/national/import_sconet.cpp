// The SCONET import into the school base: the base, its run and the treatments of the nomenclatures and
// structures; see import_sconet.h. The pupils and responsibles are in import_sconet_eleves.cpp.
#include "exchange/national/import_sconet.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "app/fenetres_attente.h"
#include "app/taches_retenues.h"
#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/outil_duree.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/national/import_export.h"
#include "exchange/national/import_sconet_commun.h"
#include "exchange/national/relation_profession_situation.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/requetes_visu_cours.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_nomenclatures_eleve.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using namespace sconet_commun;
using O = TypeOptionOperationTableau;

// The end of an import the exchange base reports (the first declaration of the name is kept).
const TChaineRessource& GTraitementOKSconet =
    DeclarerChaineRessource("BaseDbXML", "ImportExportTraitementOK", "Le traitement s'est terminé correctement.");

// The wait window of a run shown by the registered window: each call to it and to the headless window,
// which keeps the log and the messages and journals them.
class TEcranPatienceSconet : public TObjetInterfacable, public virtual IEcranPatienceImport {
  NV_CLASSE(TEcranPatienceSconet, TObjetInterfacable)
 public:
  TEcranPatienceSconet(IPtr<IEcranPatienceImport> AFenetre, IPtr<TEcranPatienceSansAffichage> AJournal)
      : TObjetInterfacable(true), FFenetre(std::move(AFenetre)), FJournal(std::move(AJournal)) {}
  void SetTitre(const std::string& ATitre) override {
    FJournal->SetTitre(ATitre);
    FFenetre->SetTitre(ATitre);
  }
  void SetTexte(const std::string& ATexte) override {
    FJournal->SetTexte(ATexte);
    FFenetre->SetTexte(ATexte);
  }
  void SetNombreOperations(int32_t ANombre) override {
    FJournal->SetNombreOperations(ANombre);
    FFenetre->SetNombreOperations(ANombre);
  }
  // The position is read from the window alone, while the setters write to both. FJournal
  // therefore has to receive the same changes even though its own position is not asked for here.
  int32_t NumeroOperation() override { return FFenetre->NumeroOperation(); }
  void SetNumeroOperation(int32_t ANumero) override {
    FJournal->SetNumeroOperation(ANumero);
    FFenetre->SetNumeroOperation(ANumero);
  }
  void SetPourcentage(int32_t APourcentage) override {
    FJournal->SetPourcentage(APourcentage);
    FFenetre->SetPourcentage(APourcentage);
  }
  // As in the other forwarding methods, the journal comes first: a line is already kept if the
  // window's call throws.
  void Tracer(const std::string& ALigne) override {
    FJournal->Tracer(ALigne);
    FFenetre->Tracer(ALigne);
  }
  void Afficher() override {
    FJournal->Afficher();
    FFenetre->Afficher();
  }
  void Masquer() override {
    FJournal->Masquer();
    FFenetre->Masquer();
  }
  bool EstVisible() override { return FFenetre->EstVisible(); }
  void TerminerTraitement() override {
    FJournal->TerminerTraitement();
    FFenetre->TerminerTraitement();
  }
  void AfficherMessage(const std::string& AMessage) override {
    FJournal->AfficherMessage(AMessage);
    FFenetre->AfficherMessage(AMessage);
  }

 protected:
  // The wait window interface is answered here, and any other identifier goes on to the base
  // class. Without this override a query by identifier would not be offered IEcranPatienceImport
  // by this class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEcranPatienceImport>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IPtr<IEcranPatienceImport> FFenetre;
  IPtr<TEcranPatienceSansAffichage> FJournal;
};

// Common end of most treatments: nullptr means success. The tests stop at the first failure, so
// Enregistrer is not called with number 0, and its own refusal also becomes the article's warning.
IPtr<IErreurStatut> Resultat(TArticleDbXMLSconet& AArticle, uint32_t ANumero, bool AReussi) {
  if (!AReussi || ANumero == 0 || !Enregistrer(AArticle, ANumero)) return AArticle.CreateWarningTransfertGEP();
  return nullptr;
}

// --- nomenclatures --------------------------------------------------------------------------------------

IPtr<IErreurStatut> TraiterMatiere(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEENomencMatiere>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FMatiereGEP) return AArticle.CreateWarningTransfertGEP();
  TXiMatiereGEP& table = *base.FMatiereGEP;
  TypeMatiereGEP m{};
  table.InitialiserArticle(m);
  // The fields are filled before the search because the look-ups below use m.Code and m.Matricule.
  // They compare the texts as converted to the field types, which is the form the base stores.
  m.Matricule = TypeChaineCourte6(a->GetCodeMatiere());
  m.Code = TypeChaineCourte6(a->GetCodeGestion());
  m.Libelle = TypeChaineCourte25(a->GetLibelleCourt());
  m.LibelleLong = TypeChaineCourte40(a->GetLibelleLong());
  m.NumeroEtablissementBase = AImport.EtablissementCourant();
  // Within the establishment, the code is tried first and the matricule second. A subject whose
  // code differs but whose matricule is known is therefore updated instead of created again; its
  // code is not among the fields rewritten.
  uint32_t trouve = table.NumeroArticleDEtablissementBaseEtCode(m.NumeroEtablissementBase, m.Code);
  if (!trouve) trouve = table.NumeroArticleDEtablissementBaseEtMatricule(m.NumeroEtablissementBase, m.Matricule);
  if (trouve) {
    using S = IServiceMatiereGEP;
    // The three changes are chained: when one fails, the following ones are not attempted. Fields
    // already changed stay changed, and the article ends with a warning.
    const bool reussi = AppelGarde<S>(base, [&](S& s) { s.ModifierMatricule(trouve, m.Matricule.VersChaine()); }) &&
                        AppelGarde<S>(base, [&](S& s) { s.ModifierLibelle(trouve, m.Libelle.VersChaine()); }) &&
                        AppelGarde<S>(base, [&](S& s) { s.ModifierLibelleLong(trouve, m.LibelleLong.VersChaine()); });
    // A failed update keeps the subject found: a second record of the same key would be refused or
    // duplicate it.
    if (!Enregistrer(AArticle, trouve) || !reussi) return AArticle.CreateWarningTransfertGEP();
    return nullptr;
  }
  using S = IServiceMatiereGEP;
  // The creation gives 0 when it fails, which Resultat turns into a warning.
  const uint32_t cree = AppelGardeCreation<S>(base, table, [&](S& s, uint32_t& c) { s.CreerSurModele(m, c); });
  return Resultat(AArticle, cree, cree != 0);
}

// A MEF is recognised by the pair of Code and Code2, not by its matricule. Two MEFs sharing a Code
// but with different Code2 values stay two records, and a new matricule for a known pair updates
// the record in place.
IPtr<IErreurStatut> TraiterMEF(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEENomencMEF>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FMEFGEP) return AArticle.CreateWarningTransfertGEP();
  TXiMEFGEP& table = *base.FMEFGEP;
  TypeMEFGEP m{};
  table.InitialiserArticle(m);
  // The five texts go through Rogne before the pair is looked up, so the search and a creation
  // work on the same form of the key.
  m.Matricule = TypeChaineCourte11(Rogne(a->GetCodeMEF()));
  m.Code = TypeChaineCourte6(Rogne(a->GetFormation()));
  m.Code2 = TypeChaineCourte5(Rogne(a->GetSpecialite()));
  m.Libelle = TypeChaineCourte6(Rogne(a->GetLibelleEdition()));
  m.LibelleLong = TypeChaineCourte40(Rogne(a->GetLibelleLong()));
  uint32_t numero = table.NumeroArticleDeMEFsGEPParCodeEtCode2(m.Code, m.Code2);
  bool reussi = true;
  using S = IServiceMEFGEP;
  if (numero) {
    reussi = AppelGarde<S>(base, [&](S& s) { s.ModifierMatricule(numero, m.Matricule.VersChaine()); }) &&
             AppelGarde<S>(base, [&](S& s) { s.ModifierLibelle(numero, m.Libelle.VersChaine()); }) &&
             AppelGarde<S>(base, [&](S& s) { s.ModifierLibelleLong(numero, m.LibelleLong.VersChaine()); });
  } else {
    // A failed creation leaves at once: the link removal below needs the number of a real MEF.
    numero = AppelGardeCreation<S>(base, table, [&](S& s, uint32_t& c) { s.CreerSurModele(m, c); });
    if (!numero) return AArticle.CreateWarningTransfertGEP();
  }
  // The programmes that follow rebuild the MEF's subject links.
  if (base.FRelationMatiereMEFGEP) {
    // The link numbers are taken into an array before the deletion, which changes the table they
    // come from. The deletion is asked to go on after an error and its result is not tested, so a
    // link that remains does not make the MEF a warning.
    const TCardinalDynArray liens = base.FRelationMatiereMEFGEP->NumerosArticlesDeMEFNumero(numero);
    using R = IServiceRelationMatiereMEFGEP;
    AppelGardeTableau<R>(base, liens, [&](R& s) { return s.SupprimerTableau(liens, O::OOT_ContinuerSiErreur); });
  }
  if (!Enregistrer(AArticle, numero) || !reussi) return AArticle.CreateWarningTransfertGEP();
  return nullptr;
}

// Links a subject to a MEF with its duration and its election modality. It depends on the earlier
// treatment of both ends, whose record numbers it reads through Numero; when one of them is 0, the
// programme ends with a warning and no link is made.
IPtr<IErreurStatut> TraiterProgramme(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEENomencProgramme>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FRelationMatiereMEFGEP) return AArticle.CreateWarningTransfertGEP();
  const uint32_t matiere = Numero(a->GetMatiere());
  const uint32_t mef = Numero(a->GetMEF());
  if (!matiere || !mef) return AArticle.CreateWarningTransfertGEP();
  TXiRelationMatiereMEFGEP& table = *base.FRelationMatiereMEFGEP;
  TypeRelationMatiereMEFGEP r{};
  table.InitialiserArticle(r);
  r.NumeroMatiere = matiere;
  r.NumeroMEF = mef;
  // The duration is brought up to 0 before the conversion to unsigned: a result of -1 places would
  // otherwise be stored as 4294967295.
  r.DureeService = static_cast<uint32_t>(
      std::max<int32_t>(0, TOutilDuree::HeuresEnDoubleNombrePlaces(base.RangBase(), a->GetHoraire())));
  r.ModaliteDElection = ModaliteProgrammeSconet(a->GetCodeModaliteElection());
  // The modality is part of the key, so one subject may be linked twice to the same MEF, for
  // instance as obligatory and as optional. A link found is kept with its duration. As TraiterMEF
  // has removed the MEF's earlier links, this mainly catches a programme repeated in the same
  // import.
  const uint32_t trouve = table.NumeroArticleDeMatiereGEPMEFGEPEtModalite(matiere, mef, r.ModaliteDElection);
  if (trouve) return Resultat(AArticle, trouve, true);
  using S = IServiceRelationMatiereMEFGEP;
  const uint32_t cree = AppelGardeCreation<S>(base, table, [&](S& s, uint32_t& c) { s.CreerSurModele(r, c); });
  return Resultat(AArticle, cree, cree != 0);
}

// The nomenclatures of a code and two labels: found by code (labels updated, results ignored: found counts
// as written), else created.
inline std::string Texte(const std::string& ATexte) { return ATexte; }
// The plain overload serves std::string and this one the short string types through VersChaine.
// TraiterCodeSconet can then compare and pass on texts without knowing which type a table's fields
// have.
template <class C>
std::string Texte(const C& ATexte) {
  return ATexte.VersChaine();
}

// S is the service that writes, T the table searched and A the article class the labels are read
// from. The code comes as an argument because its getter has a different name in each article
// class.
template <class S, class T, class A>
IPtr<IErreurStatut> TraiterCodeSconet(TArticleDbXMLSconet& AArticle, T* ATable, const std::string& ACode) {
  auto* a = Comme<A>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !ATable) return AArticle.CreateWarningTransfertGEP();
  typename T::TypeArticle r{};
  ATable->InitialiserArticle(r);
  // decltype converts each text to the type of the field it fills, so tables with different field
  // types share this code.
  r.LibelleLong = decltype(r.LibelleLong)(a->GetLibelleLong());
  r.LibelleCourt = decltype(r.LibelleCourt)(a->GetLibelleCourt());
  r.CodeSconet = decltype(r.CodeSconet)(ACode);
  // The code is read back from the record after its conversion. If the field's type changes the
  // text, comparing the raw ACode would miss the stored record and create it again at the next
  // import.
  const std::string code = Texte(r.CodeSconet);
  // The table is walked in full until the first record with this code. The method returns from
  // inside the loop, so the walk does not go on over a table the label updates have just changed.
  for (uint32_t n : ATable->NumerosArticles())
    if (Texte(ATable->Get(n).CodeSconet) == code) {
      AppelGarde<S>(base, [&](S& s) { s.ModifierLibelleCourt(n, Texte(r.LibelleCourt)); });
      AppelGarde<S>(base, [&](S& s) { s.ModifierLibelleLong(n, Texte(r.LibelleLong)); });
      return Resultat(AArticle, n, true);
    }
  const uint32_t cree = AppelGardeCreation<S>(base, *ATable, [&](S& s, uint32_t& c) { s.CreerSurModele(r, c); });
  return Resultat(AArticle, cree, cree != 0);
}

// This function and the five after it choose the service, the table and the code for
// TraiterCodeSconet. The cast is made here to read the code; for an article of another class an
// empty code is passed, but TraiterCodeSconet repeats the cast and returns its warning before
// using it.
IPtr<IErreurStatut> TraiterSituation(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& A) {
  auto* a = Comme<TArticleDbSconetBEENomencSituationEmploi>(A);
  return TraiterCodeSconet<IServiceSituation, TXiSituation, TArticleDbSconetBEENomencSituationEmploi>(
      A, Base().FSituation, a ? a->GetCodeSituation() : std::string());
}
IPtr<IErreurStatut> TraiterProfession(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& A) {
  auto* a = Comme<TArticleDbSconetBEENomencProfession>(A);
  return TraiterCodeSconet<IServiceProfession, TXiProfession, TArticleDbSconetBEENomencProfession>(
      A, Base().FProfession, a ? a->GetCodeProfession() : std::string());
}
IPtr<IErreurStatut> TraiterProvenance(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& A) {
  auto* a = Comme<TArticleDbSconetBEENomencProvenance>(A);
  return TraiterCodeSconet<IServiceProvenance, TXiProvenance, TArticleDbSconetBEENomencProvenance>(
      A, Base().FProvenance, a ? a->GetCodeProvenance() : std::string());
}
IPtr<IErreurStatut> TraiterStatutEleve(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& A) {
  auto* a = Comme<TArticleDbSconetBEENomencStatutEleve>(A);
  return TraiterCodeSconet<IServiceStatutEleve, TXiStatutEleve, TArticleDbSconetBEENomencStatutEleve>(
      A, Base().FStatutEleve, a ? a->GetCodeStatut() : std::string());
}
IPtr<IErreurStatut> TraiterMotifSortie(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& A) {
  auto* a = Comme<TArticleDbSconetBEENomencMotifSortie>(A);
  return TraiterCodeSconet<IServiceMotifDeSortie, TXiMotifDeSortie, TArticleDbSconetBEENomencMotifSortie>(
      A, Base().FMotifDeSortie, a ? a->GetCodeMotifSortie() : std::string());
}
IPtr<IErreurStatut> TraiterLienParente(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& A) {
  auto* a = Comme<TArticleDbSconetBEENomencLienParente>(A);
  return TraiterCodeSconet<IServiceLienParente, TXiLienParente, TArticleDbSconetBEENomencLienParente>(
      A, Base().FLienParente, a ? a->GetCodeParente() : std::string());
}

// A contract already in the base is linked to the article and keeps its labels, unlike the
// nomenclatures of TraiterCodeSconet, which are rewritten.
IPtr<IErreurStatut> TraiterContrat(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEENomencContrat>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FContrat) return AArticle.CreateWarningTransfertGEP();
  TypeContrat c{};
  base.FContrat->InitialiserArticle(c);
  c.Code = TypeChaineCourte1(a->GetCodeContrat());
  c.LabelCourt = TypeChaineCourte10(a->GetLibelleCourt());
  c.LabelLong = TypeChaineCourte40(a->GetLibelleLong());
  // The table's empty article is passed over in the comparison, so a contract with a blank code is
  // not taken for it.
  for (uint32_t n : base.FContrat->NumerosArticles())
    if (n != base.FContrat->NumeroArticleVide() && base.FContrat->Get(n).Code.VersChaine() == c.Code.VersChaine())
      return Resultat(AArticle, n, true);
  using S = IServiceContrat;
  const uint32_t cree = AppelGardeCreation<S>(base, *base.FContrat, [&](S& s, uint32_t& n) { s.CreerSurModele(c, n); });
  return Resultat(AArticle, cree, cree != 0);
}

// Joins a profession to a situation, so both must already have their record numbers; with one of
// them at 0 the article ends with a warning. No record number is noted on the article itself.
IPtr<IErreurStatut> TraiterPCSSituation(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEENomencPCSSituation>(AArticle);
  if (!a) return AArticle.CreateWarningTransfertGEP();
  const uint32_t profession = Numero(a->GetProfession());
  const uint32_t situation = Numero(a->GetSituation());
  if (!profession || !situation) return AArticle.CreateWarningTransfertGEP();
  // The pair is looked for before it is created: a relation that exists counts as success, and the
  // creation is not called a second time on a repeated import.
  if (ChercherRelationProfessionSituation(profession, situation) ||
      AppelServiceRelationProfessionSituation_Creer(profession, situation))
    return nullptr;
  return AArticle.CreateWarningTransfertGEP();
}

// The establishment identity of the common file: name, address lines, postal code, town, telephone.
IPtr<IErreurStatut> TraiterCommunUAJ(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEECommunUAJ>(AArticle);
  TBaseXiZYV& base = Base();
  TRequetesEtablissementBase* requetes = base.FRequetesEtablissementBase;
  const uint32_t etablissementBase = AImport.EtablissementCourant();
  uint32_t numero = 0;
  TypeEtablissement etablissement;
  // Two different numbers are in use from here: etablissementBase is the row among the base's
  // establishments, and numero the establishment behind it, filled by TryGetEtablissement. The
  // queries take the first, the two services at the end take the second. When something is missing
  // the article is skipped without a warning.
  if (!a || !requetes || !etablissementBase || !requetes->TryGetEtablissement(etablissementBase, numero, etablissement))
    return nullptr;
  // Noted before the updates, so the establishment is part of the transfer in PostTraitement even
  // if its identity can't be written.
  AImport.AjouterNumeroEtab(etablissementBase);
  etablissement.Nom = a->GetDenomPrinc();
  // The stored coordinates are the starting point because the service writes the whole record:
  // what the file does not supply keeps its present value.
  TypeCoordonneesEtablissement coordonnees = requetes->GetCoordonnees(etablissementBase);
  // The four address lines go into the single field Adresse1, with the empty ones among the last
  // three left out. "12 rue Haute", "", "BP 4", "" gives "12 rue Haute BP 4".
  std::string adresse = a->GetLigne1Adresse();
  for (const std::string& ligne : {a->GetLigne2Adresse(), a->GetLigne3Adresse(), a->GetLigne4Adresse()})
    if (!ligne.empty()) adresse += " " + ligne;
  coordonnees.Adresse1 = adresse;
  coordonnees.CodePostal = a->GetCodePostal();
  // The label is cut to 30 characters, the length of the type used for the search. When no town
  // number comes back, the town on record is kept and no town is created here.
  if (auto* commune = a->GetCommuneInsee(); commune && base.FVille) {
    const std::string libelle = Rogne(commune->GetLibelleLong()).substr(0, 30);
    if (const uint32_t ville = base.FVille->NumeroVilleUniqueDeLibelle(TypeChaineCourte30(libelle), false))
      coordonnees.NumeroVille = ville;
  }
  coordonnees.TelSecretariat = a->GetTelephone();
  // The coordinates are written only once the identity has been accepted; a failure of either
  // gives the warning.
  const bool reussi = AppelServiceEtablissement_ModifierSurModele(base, numero, etablissement) &&
                      AppelServiceEtablissement_ModifierCoordonnees(base, numero, coordonnees);
  return reussi ? nullptr : AArticle.CreateWarningTransfertGEP();
}

// --- structures -----------------------------------------------------------------------------------------

uint32_t EtablissementDeRNE(const std::string& ACodeRNE) {
  // 0 stands for an RNE that no establishment of the base has, or for a base without these
  // queries. The treatments of divisions and groups then leave the article out.
  TBaseXiZYV& base = Base();
  return base.FRequetesEtablissementBase ? base.FRequetesEtablissementBase->NumeroDeNumeroRNE(Rogne(ACodeRNE)) : 0;
}

// AParDefaut is the contract InitialiserArticle put in the new record: with a default of 3, an
// article without contract keeps 3, and one linked to contract 5 gives 5.
uint32_t ContratDe(TArticle* AContrat, uint32_t AParDefaut) {
  const uint32_t n = Numero(AContrat);
  return n ? n : AParDefaut;
}

// Finds or creates the whole class, then clears what an earlier import attached to it, so that the
// articles that follow start from a class without MEF links or parts. Treated after them, it would
// remove what they had just built.
IPtr<IErreurStatut> TraiterDivision(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEStructDivision>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FDivisionGEP) return AArticle.CreateWarningTransfertGEP();
  const uint32_t etablissement = EtablissementDeRNE(a->GetCodeRNE());
  // A structure of an establishment unknown to the base is not an error: it is skipped without a
  // warning, and its establishment is not noted for the transfer.
  if (!etablissement) return nullptr;
  TXiDivisionGEP& table = *base.FDivisionGEP;
  TypeDivisionGEP d{};
  table.InitialiserArticle(d);
  d.Nom = TypeChaineCourte16(a->GetCodeStructure());
  // Whole classes and the parts made by TraiterDivisionDeGroupe share one table, and this flag
  // tells them apart. It also belongs to the search key below, so a part with the same name is not
  // taken for the class.
  d.Partie = false;
  d.NumeroContrat = ContratDe(a->GetContrat(), d.NumeroContrat);
  d.NumeroEtablissementBase = etablissement;
  // The record prepared above serves for a creation. A class found by its key keeps its own
  // fields, its contract included.
  uint32_t numero = table.NumeroArticleDEtablissementBasePartieEtNom(etablissement, false, d.Nom);
  using S = IServiceDivisionGEP;
  if (!numero) numero = AppelGardeCreation<S>(base, table, [&](S& s, uint32_t& c) { s.CreerSurModele(d, c); });
  if (!numero) return AArticle.CreateWarningTransfertGEP();
  // The number is put on the article before the clean-up: if a deletion throws, TraiterArticle
  // returns a warning but the article already knows its class.
  AArticle.SetNumeroArticleTableXi(numero);
  // A division imported again loses its MEF links and its parts, which the structures that follow rebuild.
  if (base.FRelationDivisionMEFGEP) {
    const TCardinalDynArray liens = base.FRelationDivisionMEFGEP->NumerosArticlesDeDivisionNumero(numero);
    using R = IServiceRelationDivisionMEFGEP;
    AppelGardeTableau<R>(base, liens, [&](R& s) { return s.SupprimerTableau(liens, O::OOT_ContinuerSiErreur); });
  }
  if (base.FRelationGroupeDivisionGEP) {
    // The parts are collected first and deleted afterwards, because deleting during the walk could
    // change the links being read.
    TCardinalDynArray parties;
    TXiRelationGroupeDivisionGEP& liens = *base.FRelationGroupeDivisionGEP;
    for (uint32_t n : liens.NumerosArticles()) {
      // In a link of kind tgr_ClassePartie, NumeroGroupe holds the number of a class, not of a
      // group. The kind has to be tested as well: class 7 and group 7 can both exist, and the
      // number alone would select the components of group 7. The remaining tests keep the class
      // itself and whole classes out of the deletion.
      const TypeRelationGroupeDivisionGEP l = liens.Get(n);
      if (l.GenreRelationRessourceGEP == TypeGenreRelationRessourceGEP::tgr_ClassePartie && l.NumeroGroupe == numero &&
          l.NumeroDivision != numero && table.Existe(l.NumeroDivision) && table.Get(l.NumeroDivision).Partie)
        parties.push_back(l.NumeroDivision);
    }
    // A part that can't be deleted stays without a warning; TraiterDivisionDeGroupe finds it again
    // by its name.
    for (uint32_t partie : parties) AppelGarde<S>(base, [&](S& s) { s.Supprimer(partie); });
  }
  AImport.AjouterNumeroEtab(etablissement);
  return Resultat(AArticle, numero, true);
}

IPtr<IErreurStatut> TraiterMEFDeStructure(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEStructMEFAppartenace>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FRelationDivisionMEFGEP) return AArticle.CreateWarningTransfertGEP();
  // The same article class describes classes and groups. Only classes have MEF links here, so a
  // group's article is passed over as a success.
  if (a->GetEstGroupe()) return nullptr;
  const uint32_t mef = Numero(a->GetMEF());
  const uint32_t division = Numero(a->GetStructure());
  if (!mef || !division) return AArticle.CreateWarningTransfertGEP();
  TXiRelationDivisionMEFGEP& table = *base.FRelationDivisionMEFGEP;
  TypeRelationDivisionMEFGEP r{};
  table.InitialiserArticle(r);
  r.NumeroDivision = division;
  r.NumeroMEF = mef;
  using S = IServiceRelationDivisionMEFGEP;
  // The creation is tried first. When it is refused, the link is looked up: if it exists already
  // the refusal was harmless and the result is a success; otherwise it is a warning.
  if (AppelGardeCreation<S>(base, table, [&](S& s, uint32_t& c) { s.CreerSurModele(r, c); })) return nullptr;
  return table.NumeroArticleDeDivisionGEPEtMEFGEP(division, mef) ? nullptr : AArticle.CreateWarningTransfertGEP();
}

// Follows the path of TraiterDivision with the establishment and the name as key, but without a
// clean-up: the links of an existing group are left for TraiterDivisionDeGroupe to find or
// complete.
IPtr<IErreurStatut> TraiterGroupe(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEStructGroupe>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FGroupeGEP) return AArticle.CreateWarningTransfertGEP();
  const uint32_t etablissement = EtablissementDeRNE(a->GetCodeRNE());
  // As for classes, a group of an unknown establishment is left out without a warning.
  if (!etablissement) return nullptr;
  TXiGroupeGEP& table = *base.FGroupeGEP;
  TypeGroupeGEP g{};
  table.InitialiserArticle(g);
  g.Nom = TypeChaineCourte16(a->GetCodeStructure());
  g.NumeroContrat = ContratDe(a->GetContrat(), g.NumeroContrat);
  g.NumeroEtablissementBase = etablissement;
  uint32_t numero = table.NumeroArticleDEtablissementBaseEtNom(etablissement, g.Nom);
  using S = IServiceGroupeGEP;
  if (!numero) numero = AppelGardeCreation<S>(base, table, [&](S& s, uint32_t& c) { s.CreerSurModele(g, c); });
  if (!numero) return AArticle.CreateWarningTransfertGEP();
  AImport.AjouterNumeroEtab(etablissement);
  return Resultat(AArticle, numero, true);
}

// Puts a class into a group through a part: a division record flagged Partie, linked once to its
// class and once to the group. The class and the group must have been treated before, since their
// record numbers are read here.
IPtr<IErreurStatut> TraiterDivisionDeGroupe(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEStructDivisionsAppartenance>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FDivisionGEP || !base.FGroupeGEP || !base.FRelationGroupeDivisionGEP)
    return AArticle.CreateWarningTransfertGEP();
  const uint32_t groupe = Numero(a->GetGroupe());
  const uint32_t division = Numero(a->GetStructure());
  TXiDivisionGEP& divisions = *base.FDivisionGEP;
  // The division is read in the next step, so its presence in the table is checked as well as its
  // number.
  if (!groupe || !division || !divisions.Existe(division)) return AArticle.CreateWarningTransfertGEP();
  const TypeDivisionGEP source = divisions.Get(division);
  TypeDivisionGEP partie{};
  divisions.InitialiserArticle(partie);
  // The part inherits its class's main teacher, ANFF, establishment and contract. Its size is not
  // inherited: it is set to 0 below.
  partie.Nom = source.Nom;
  partie.NumeroProfPrincipal = source.NumeroProfPrincipal;
  partie.ANFF = source.ANFF;
  partie.NumeroEtablissementBase = source.NumeroEtablissementBase;
  partie.NumeroContrat = source.NumeroContrat;
  // The group's displayed name is preferred when the base has the query for it; otherwise the name
  // is read from the record.
  const std::string nomGroupe = base.FRequetesVisuGroupeGEP ? base.FRequetesVisuGroupeGEP->StrNomGroupeGEP(groupe)
                                                            : base.FGroupeGEP->Get(groupe).Nom.VersChaine();
  // Class "3A" in group "LATIN" gives the part "3A LATIN". This name, in its converted form, is
  // also the key by which the part is found again, so a change of format would separate a new
  // import from the parts already stored.
  partie.Nom = TypeChaineCourte16(FormaterMessage("%s %s", {partie.Nom.VersChaine(), nomGroupe}));
  partie.Partie = true;
  partie.Effectif = 0;
  using S = IServiceDivisionGEP;
  // The creation comes before the search: if it fails, the part may already exist under that name,
  // in which case its number is used and the links are checked as for a new one.
  uint32_t numero = AppelGardeCreation<S>(base, divisions, [&](S& s, uint32_t& c) { s.CreerSurModele(partie, c); });
  if (!numero)
    numero = divisions.NumeroArticleDEtablissementBasePartieEtNom(partie.NumeroEtablissementBase, true, partie.Nom);
  if (!numero) return AArticle.CreateWarningTransfertGEP();
  using R = IServiceRelationGroupeDivisionGEP;
  using G = TypeGenreRelationRessourceGEP;
  TXiRelationGroupeDivisionGEP& liens = *base.FRelationGroupeDivisionGEP;
  // The links of a part imported again exist already.
  const auto lier = [&](G AGenre, uint32_t AGroupe, uint32_t ASansGroupe) {
    // The look-up takes one owner number: the class for tgr_ClassePartie, the group for
    // tgr_GroupeComposante. The service has a separate parameter for each, and the unused one is
    // passed as 0.
    if (liens.NumeroArticleDeTypeGroupeEtComposante(AGenre, AGenre == G::tgr_ClassePartie ? ASansGroupe : AGroupe,
                                                    numero))
      return true;
    uint32_t cree = 0;
    return AppelGarde<R>(base, [&](R& s) { s.Creer(AGenre, AGroupe, ASansGroupe, numero, cree); });
  };
  // TraiterDivision follows this link from a class to its parts. Its result is not tested; the
  // link to the group on the next line decides whether the article ends with a warning.
  lier(G::tgr_ClassePartie, 0, division);
  if (!lier(G::tgr_GroupeComposante, groupe, 0)) return AArticle.CreateWarningTransfertGEP();
  return Resultat(AArticle, numero, true);
}

// --- the table of treatments ----------------------------------------------------------------------------

struct TTraitements {
  // Communs serves both types of import, Import and Synchro one each. The pupil class appears in
  // the last two with different treatments, so a single map could not hold them.
  std::unordered_map<TypeClasseArticle, TypeTraitementSconet> Communs, Import, Synchro;
  TTraitements() {
    // The key is the address of the class description, so the match is on the exact class: an
    // article class derived from a listed one would need its own entry.
    Communs[&TArticleDbSconetBEECommunUAJ::ClasseStatique()] = &TraiterCommunUAJ;
    Communs[&TArticleDbSconetBEENomencSituationEmploi::ClasseStatique()] = &TraiterSituation;
    Communs[&TArticleDbSconetBEENomencProfession::ClasseStatique()] = &TraiterProfession;
    Communs[&TArticleDbSconetBEENomencProvenance::ClasseStatique()] = &TraiterProvenance;
    Communs[&TArticleDbSconetBEENomencStatutEleve::ClasseStatique()] = &TraiterStatutEleve;
    Communs[&TArticleDbSconetBEENomencMotifSortie::ClasseStatique()] = &TraiterMotifSortie;
    Communs[&TArticleDbSconetBEENomencPCSSituation::ClasseStatique()] = &TraiterPCSSituation;
    Communs[&TArticleDbSconetBEENomencLienParente::ClasseStatique()] = &TraiterLienParente;
    Communs[&TArticleDbSconetBEENomencContrat::ClasseStatique()] = &TraiterContrat;
    Communs[&TArticleDbSconetBEENomencMatiere::ClasseStatique()] = &TraiterMatiere;
    Communs[&TArticleDbSconetBEENomencMEF::ClasseStatique()] = &TraiterMEF;
    Communs[&TArticleDbSconetBEENomencProgramme::ClasseStatique()] = &TraiterProgramme;
    Import[&TArticleDbSconetBEEStructDivision::ClasseStatique()] = &TraiterDivision;
    Import[&TArticleDbSconetBEEStructMEFAppartenace::ClasseStatique()] = &TraiterMEFDeStructure;
    Import[&TArticleDbSconetBEEStructGroupe::ClasseStatique()] = &TraiterGroupe;
    Import[&TArticleDbSconetBEEStructDivisionsAppartenance::ClasseStatique()] = &TraiterDivisionDeGroupe;
    Import[&TArticleDbSconetBEEEleveEleve::ClasseStatique()] = &TraiterEleveSconet;
    Import[&TArticleDbSconetBEEEleveStructures::ClasseStatique()] = &TraiterStructuresEleveSconet;
    Import[&TArticleDbSconetBEEEleveOptionEleve::ClasseStatique()] = &TraiterOptionEleveSconet;
    Import[&TArticleDbSconetBEEEleveScolariteAnDernier::ClasseStatique()] = &TraiterScolariteAnDernierSconet;
    Import[&TArticleDbSconetBEERespResponsableEleve::ClasseStatique()] = &TraiterResponsableEleveSconet;
    // The synchronisation has no entry for structures: a division read in that mode has no
    // treatment and is ignored.
    Synchro[&TArticleDbSconetBEEEleveEleve::ClasseStatique()] = &TraiterEleveSynchroSconet;
    Synchro[&TArticleDbSconetBEERespPersonne::ClasseStatique()] = &TraiterPersonneSynchroSconet;
    Synchro[&TArticleDbSconetBEEGeoPaysNationalite::ClasseStatique()] = &TraiterPaysSynchroSconet;
    Synchro[&TArticleDbSconetBEEGeoDepartement::ClasseStatique()] = &TraiterDepartementSynchroSconet;
    Synchro[&TArticleDbSconetBEEGeoCommune::ClasseStatique()] = &TraiterCommuneSynchroSconet;
  }
};

const TTraitements& Traitements() {
  // Built at the first call rather than at program start, so the class descriptions used as keys
  // do not depend on the order in which source files are initialised.
  static const TTraitements traitements;
  return traitements;
}

}  // namespace

// An unknown or empty code gives SansModalite, a different value from Sans, which "S" gives. As
// the modality is part of a programme's key, mapping a code to another value makes existing links
// unfindable.
TypeModaliteDElection ModaliteProgrammeSconet(const std::string& ACode) {
  using M = TypeModaliteDElection;
  if (ACode == "S") return M::Sans;
  if (ACode == "O") return M::Obligatoire;
  if (ACode == "F") return M::Facultative;
  if (ACode == "N") return M::Normale;
  if (ACode == "X") return M::Extra;
  return M::SansModalite;
}

// A coarser mapping than that of the programmes: "N" and "X" join "F" as Facultative, and "S"
// falls to SansModalite. "N" is thus Normale in a programme but Facultative for a pupil's option,
// so the two functions can't replace each other.
TypeModaliteDElection ModaliteOptionEleveSconet(const std::string& ACode) {
  using M = TypeModaliteDElection;
  if (ACode == "O") return M::Obligatoire;
  if (ACode == "F" || ACode == "N" || ACode == "X") return M::Facultative;
  return M::SansModalite;
}

TypeTraitementSconet TraitementSconet(TypeImportDbXMLSconetZYV AType, TypeClasseArticle AClasse) {
  const TTraitements& t = Traitements();
  // The type's own map is searched before the common one, so an entry there would take precedence
  // over a common treatment of the same class. Any type other than tisSYNCHROEleves uses Import.
  const auto& propres = AType == tisSYNCHROEleves ? t.Synchro : t.Import;
  if (const auto it = propres.find(AClasse); it != propres.end()) return it->second;
  if (const auto it = t.Communs.find(AClasse); it != t.Communs.end()) return it->second;
  return nullptr;
}

// --- the table --------------------------------------------------------------------------------------------

int32_t TTableDbXMLSconetZYV::GetIndexTable() {
  // The other tables get no index of their own and return 0. For pupils the ascending order puts
  // the most recently modified record last, with the national identifier deciding between equal
  // dates.
  if (ClasseArticle() != &TArticleDbSconetBEEEleveEleve::ClasseStatique()) return 0;
  // DateModification then IdNational.
  return AjouterIndex("EleveParDateModificationEtIdNational", {{15, dtTriCroissant, 0}, {3, dtTriCroissant, 0}},
                      ruiSansRegle);
}

IPtr<IErreurStatut> TTableDbXMLSconetZYV::TraiterArticle(TArticleDbXMLSconet& AArticle) {
  // varies: the tables of this class belong to the product side's base.
  auto* base = ConversionDynamique<TBaseDbXMLSconetZYV>(AArticle.FBaseDbXML);
  // An article whose base is of another class is left alone without a warning, as is one whose
  // class has no treatment.
  if (!base) return nullptr;
  const TypeTraitementSconet traitement = TraitementSconet(base->TypeImport(), ClasseArticle());
  if (!traitement) return nullptr;
  // A standard exception becomes the warning of the article that caused it and does not leave this
  // method. What the treatment wrote before the exception is not undone here.
  try {
    return traitement(*base, AArticle);
  } catch (const std::exception&) {
    return AArticle.CreateWarningTransfertGEP();
  }
}

// --- the base ---------------------------------------------------------------------------------------------

void TBaseDbXMLSconetZYV::SetTypeImport(TypeImportDbXMLSconetZYV AType) {
  // Choosing a type replaces the options with its defaults, so options chosen by a caller have to
  // be set afterwards. Any type other than tisEleves receives the synchronisation option.
  FTypeImport = AType;
  FOptionsImportGEP =
      AType == tisEleves ? OptionSconetImporterEleves | OptionSconetMettreAJourEleves : OptionSconetSynchronisation;
}

void TBaseDbXMLSconetZYV::DeclarerLesFichiers(std::vector<TypeClasseFichierXML>& AListe) {
  // The synchronisation declares its own five files in place of the inherited list, not in
  // addition to it. The type must be set before this call, because the list depends on it.
  if (FTypeImport != tisSYNCHROEleves) {
    TBaseDbXMLSconet::DeclarerLesFichiers(AListe);
    return;
  }
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetGeographie>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetCommun>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetNomenclature>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetEleve>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetResponsable>());
}

bool TBaseDbXMLSconetZYV::ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>& AListe,
                                             const std::string& AChemin) {
  // Without paths given in advance, the choice belongs to the registered windows; with none
  // registered, no file can be chosen and the answer is false.
  if (FChemins.empty()) {
    const IPtr<IFenetresImportSconet> fenetres = GetFenetresImportSconet();
    if (!fenetres) return false;
    // The window may change the trace choice through this local copy, which is written back even
    // when the operator cancels.
    bool trace = FAvecTrace;
    const bool choisis = fenetres->ChoisirLesFichiers(*this, AListe, AChemin, trace);
    FAvecTrace = trace;
    return choisis;
  }
  // The answer is true as soon as one path matches a declared file. A path whose information can't
  // be read is skipped: of three paths with one unreadable, the other two can still be imported.
  bool unFichier = false;
  for (const std::string& chemin : FChemins) {
    TInfosFichierSconet infos;
    std::string message;
    if (!InformationsFichier(chemin, AListe, nullptr, message, infos)) continue;
    for (auto& fichier : AListe) {
      // A file is recognised by its XML root element, ignoring case, and not by its name. If two
      // paths have the same root, the later one replaces the earlier.
      if (!EgauxSansCasse(fichier->FNoeudRacine, infos.Racine)) continue;
      fichier->FChemin = chemin;
      fichier->FAImporter = true;
      // varies: the files of a BEE base are SCONET files.
      if (auto* sconet = ConversionDynamique<TFichierXMLSconet>(fichier.get())) {
        sconet->FCheminZIP = chemin;
        sconet->FUAJ = infos.UAJ;
        sconet->FDateExport = infos.DateExport;
      }
      unFichier = true;
    }
  }
  return unFichier;
}

IPtr<IErreurStatut> TBaseDbXMLSconetZYV::RedefinirTable(TDefinitionTable& ADefinition) {
  // Classes without a treatment for the current type keep their default table. FTypeImport is read
  // here, so changing it after the tables are defined would leave them out of step with it.
  if (TraitementSconet(FTypeImport, ADefinition.FClasseArticle))
    ADefinition.FClasseTable = &FabriqueTableDbXML<TTableDbXMLSconetZYV>;
  return nullptr;
}

IPtr<IErreurStatut> TBaseDbXMLSconetZYV::PreTraitement() {
  // The inherited preparation comes first, and any status it returns, even a warning, ends this
  // one before the establishment is chosen.
  if (IPtr<IErreurStatut> e = TBaseDbXMLSconet::PreTraitement()) return e;
  TBaseXiZYV& base = Base();
  // The current establishment and the notes on pupils belong to one run: record numbers left from
  // a previous run could designate other pupils.
  FEtablissement = 0;
  FElevesBEEParEleveGEP.clear();
  if (!FNumeroRNE.empty()) {
    TRequetesEtablissementBase* requetes = base.FRequetesEtablissementBase;
    uint32_t etablissement = requetes ? requetes->NumeroDeNumeroRNE(FNumeroRNE) : 0;
    // When no establishment has the file's RNE, the main one receives it, provided its own is
    // empty. A main establishment with a different RNE is not renumbered, and the file is refused
    // below.
    if (!etablissement && requetes && base.FEtablissementBase && requetes->LEtablissementPrincipalAUnNumeroRNEVide()) {
      const uint32_t principal = base.FEtablissementBase->NumeroPrincipal();
      // The service takes the number of the establishment behind the row, while etablissement
      // keeps the row's number, as the rest of the class expects.
      if (principal &&
          AppelServiceEtablissement_ModifierNumeroRNE(base, requetes->NumeroEtablissement(principal), FNumeroRNE))
        etablissement = principal;
    }
    // The refusal comes before ViderTablesGEP, so a file of another establishment does not clear
    // the tables of the previous import.
    if (!etablissement)
      return IPtr<IErreurStatut>(
          Creer<TErreurStatut>(TexteTraduitOuDefaut(CleNumeroRNEIncompatible, DefautNumeroRNEIncompatible),
                               TypeErreurStatuts{TS_WARNING, TS_STOP, TS_TRACEUSER}));
    ChoisirEtablissementCourant(base, etablissement);
    FEtablissement = etablissement;
    AjouterNumeroEtab(etablissement);
  } else if (base.FEtablissementBase) {
    // Without an RNE the base's current establishment serves, but it is not noted for the
    // transfer: that is left to the treatments, such as TraiterDivision, which note the
    // establishments they meet.
    FEtablissement = NumeroEtablissementCourant(base);
  }
  // Otherwise the mask lets through just the two pupil options: any further option set by the
  // caller does not widen the clearing. The synchronisation is recognised by equality, so its
  // option combined with another takes the second branch.
  if (FOptionsImportGEP == OptionSconetSynchronisation)
    ViderTablesGEP(base, OptionSconetSynchronisation);
  else
    ViderTablesGEP(base, FOptionsImportGEP & (OptionSconetImporterEleves | OptionSconetMettreAJourEleves));
  return nullptr;
}

IPtr<IErreurStatut> TBaseDbXMLSconetZYV::Traiter() {
  IEcranPatienceImport* ecran = GetEcranPatience();
  if (ecran) ecran->SetTexte(MsgTransfertDesDonnees);
  IPtr<IErreurStatut> resultat;
  // The text is cleared on both ways out, so a failed run does not leave the transfer message on
  // the window. The exception then continues to the caller.
  try {
    resultat = TBaseDbXMLSconet::Traiter();
  } catch (...) {
    if (ecran) ecran->SetTexte(std::string());
    throw;
  }
  if (ecran) ecran->SetTexte(std::string());
  return resultat;
}

IPtr<IErreurStatut> TBaseDbXMLSconetZYV::PostTraitement() {
  // The transfer works on the establishments noted during Traiter; if none was noted, or in a
  // synchronisation, there is nothing to do here.
  if (FTypeImport == tisSYNCHROEleves || FTableauEtab.empty()) return nullptr;
  TBaseXiZYV& base = Base();
  // Read before the transfer, which may switch the management by pupils itself. Read later, it
  // could not tell a base already managed that way from one switched by this import.
  const bool gestionAvant = base.FParametresConfiguration && base.FParametresConfiguration->GestionParEleves();
  bool abandonne = false;
  // The processing modes are shared outside this object. They are saved here and put back on both
  // the normal and the exception path, so that the options of this import do not affect later
  // work.
  const uint16_t modes = ModesTraitementGEP();
  SetModesTraitementGEP(FOptionsImportGEP);
  try {
    // Under the wait window of the windowed program (none headless).
    Patienter(TexteTraduitOuDefaut(CleTraductionFichiers, DefautTraductionFichiers) + " SCONET", [&] {
      // The counts and the report are copied to the object inside the wait, and abandonne is
      // passed by reference so that the step after the transfer knows whether it was given up.
      const TBilanElevesGEP bilan = ImporterElevesSCONET(base, FTableauEtab, abandonne);
      FElevesImportes = bilan.Importes;
      FElevesMisAJour = bilan.MisAJour;
      FBilan = bilan.Texte;
    });
  } catch (...) {
    SetModesTraitementGEP(modes);
    throw;
  }
  SetModesTraitementGEP(modes);
  if (!FBilan.empty()) AddTrace(ST_OK, FBilan, true);
  PasserEnGestionParElevesSconet(base, gestionAvant, abandonne);
  return nullptr;
}

IPtr<IErreurStatut> TBaseDbXMLSconetZYV::Importer(bool& AAnnulation) {
  // A refusal of exclusive mode leaves this at false and returns nullptr without importing. A null
  // status is therefore no proof of an import, which is why ImporterFichiersSconet looks for the
  // closing message instead.
  AAnnulation = false;
  // Held until the method returns, by whichever path, exceptions included. It has to be a named
  // variable: a temporary would end before the import began.
  TTachesAutoRetenues retenue;
  // Exclusive mode, once granted, is kept for the rest of the session: the server grants it always.
  if (!sts::ModeExclusifEchangeAccorde("Import SCONET")) return nullptr;
  return TBaseDbXMLSconet::Importer(AAnnulation);
}

IEcranPatienceImport* TBaseDbXMLSconetZYV::GetEcranPatience() {
  // The window and the journal are made together at the first call, so FJournal is set whenever
  // this returns a window.
  if (FEcranPatience) return FEcranPatience.get();
  IPtr<IEcranPatienceImport> fenetre = CreerEcranPatienceImport();
  // varies: without a registered maker the window made is the headless one, which journals itself.
  if (auto* sans = ConversionDynamique<TEcranPatienceSansAffichage>(fenetre.get())) {
    // Both members point to the same headless window here. Wrapping it in TEcranPatienceSconet as
    // well would send each line to it twice.
    FJournal = IPtr<TEcranPatienceSansAffichage>(sans);
    FEcranPatience = fenetre;
  } else {
    FJournal = IPtr<TEcranPatienceSansAffichage>(Creer<TEcranPatienceSansAffichage>());
    FEcranPatience = IPtr<IEcranPatienceImport>(Creer<TEcranPatienceSconet>(fenetre, FJournal));
  }
  // Set after the two cases meet, so the title and first text also reach the journal when a real
  // window is shown.
  FEcranPatience->SetTitre(TitreDlgPatience("SCONET"));
  FEcranPatience->SetTexte(MsgPreparationImport);
  return FEcranPatience.get();
}

const TEcranPatienceSansAffichage& TBaseDbXMLSconetZYV::Journal() {
  // Called for its effect: it makes FJournal if no step has asked for the window yet, so the
  // reference returned is valid. It lasts as long as this object keeps the journal.
  GetEcranPatience();
  return *FJournal;
}

// The set holds record numbers of the exchange base, not numbers of pupils in the school base.
bool TBaseDbXMLSconetZYV::EstUnEleveAIgnorer(const TArticle& AEleve) const {
  return FElevesAIgnorer.count(AEleve.NumeroArticle()) > 0;
}

void TBaseDbXMLSconetZYV::AjouterEleveAIgnorer(const TArticle& AEleve) {
  FElevesAIgnorer.insert(AEleve.NumeroArticle());
}

// Sets aside the exchange records noted earlier for the same GEP pupil, except the one given. If
// records 4 and 9 are noted for pupil 12, a call with 9 makes 4 ignored.
void TBaseDbXMLSconetZYV::EcarterElevesBEEPrecedents(uint32_t ANumeroEleveGEP, const TArticle& AEleve) {
  // find is used instead of the index operator, which would add an empty entry for a pupil not yet
  // noted.
  const auto p = FElevesBEEParEleveGEP.find(ANumeroEleveGEP);
  if (p == FElevesBEEParEleveGEP.end()) return;
  for (TypeNumeroArticle n : p->second)
    if (n != AEleve.NumeroArticle()) FElevesAIgnorer.insert(n);
}

// Fills the notes that EcarterElevesBEEPrecedents reads. The index operator makes the list at the
// first note, and a record noted twice for the same pupil appears once.
void TBaseDbXMLSconetZYV::NoterEleveBEE(uint32_t ANumeroEleveGEP, const TArticle& AEleve) {
  std::vector<TypeNumeroArticle>& notes = FElevesBEEParEleveGEP[ANumeroEleveGEP];
  if (std::find(notes.begin(), notes.end(), AEleve.NumeroArticle()) == notes.end())
    notes.push_back(AEleve.NumeroArticle());
}

void TBaseDbXMLSconetZYV::AjouterNumeroEtab(uint32_t ANumero) {
  // The list keeps the order of first meeting and holds no duplicates, so the transfer does not
  // receive an establishment twice however many of its structures were read.
  if (std::find(FTableauEtab.begin(), FTableauEtab.end(), ANumero) == FTableauEtab.end())
    FTableauEtab.push_back(ANumero);
}

bool TBaseDbXMLSconetZYV::AvecResponsables() {
  return LeFichierDeTypeEstImporte(TFichierXMLSconetResponsable::ClasseStatique());
}

// --- the entry point --------------------------------------------------------------------------------------

TResultatImportSconet ImporterFichiersSconet(const TParametresImportSconet& AParametres) {
  TResultatImportSconet resultat;
  UniqueObjet<TBaseDbXMLSconetZYV> base(Creer<TBaseDbXMLSconetZYV>());
  // The type goes first because it resets the options. Options of 0 mean that the type's defaults
  // are kept.
  base->SetTypeImport(AParametres.TypeImport);
  if (AParametres.Options) base->SetOptionsImportGEP(AParametres.Options);
  base->FChemins = AParametres.Chemins;
  base->FAvecTrace = true;
  // Obtained before the try block so that the handler has a window in which to report the
  // exception.
  IEcranPatienceImport* ecran = base->GetEcranPatience();
  try {
    // The returned status is not used: the outcome is read from the lines below.
    base->Importer(resultat.Annule);
  } catch (const std::exception& e) {
    // The exception's text is shown and kept among the journal's messages, so it reaches the
    // caller as a line of the result and not as an exception.
    ecran->AfficherMessage(e.what());
  }
  const TEcranPatienceSansAffichage& sans = base->Journal();
  const std::string& journal = sans.Journal();
  size_t debut = 0;
  // Cuts the journal into lines, dropping trailing carriage returns and spaces and then the empty
  // lines. "A\r\n\r\nB" gives "A" and "B"; the last line needs no line feed, since the end of the
  // text closes it.
  while (debut < journal.size()) {
    size_t fin = journal.find('\n', debut);
    if (fin == std::string::npos) fin = journal.size();
    std::string l = journal.substr(debut, fin - debut);
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    if (!l.empty()) resultat.Lignes.push_back(l);
    debut = fin + 1;
  }
  // The messages follow the journal's lines as a block, so the order of the result is not the
  // order in time.
  for (const std::string& m : sans.Messages()) resultat.Lignes.push_back(m);
  resultat.ElevesImportes = base->FElevesImportes;
  resultat.ElevesMisAJour = base->FElevesMisAJour;
  const std::string ok = ChargerChaineRessource(GTraitementOKSconet);
  // Success needs a line exactly equal to the closing message in its loaded translation. The
  // trimming above matters for this: a leftover carriage return would make a finished import count
  // as failed.
  resultat.Reussi = !resultat.Annule && std::any_of(resultat.Lignes.begin(), resultat.Lignes.end(),
                                                    [&](const std::string& l) { return l == ok; });
  return resultat;
}

IPtr<IFenetresImportSconet> GetFenetresImportSconet() {
  const IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IFenetresImportSconet::IID);
  // A null pointer when nothing is registered or when the extension does not offer this interface;
  // callers test it and do without windows.
  return extension ? Supports<IFenetresImportSconet>(extension.get()) : IPtr<IFenetresImportSconet>();
}

bool PasserEnGestionParElevesSconet(TBaseXiZYV& ABase, bool AGestionAvant, bool AAbandonne) {
  TParametresConfiguration* configuration = ABase.FParametresConfiguration;
  // True is kept for a base that this import moved to management by pupils. A base without these
  // settings, one already managed that way, or an abandoned transfer gives false and changes
  // nothing.
  if (!configuration || AGestionAvant || AAbandonne) return false;
  // The transfer may have switched it already: asked only when it did not.
  if (!configuration->GestionParEleves() &&
      !AppelGarde<IServiceParametresConfiguration>(
          ABase, [](IServiceParametresConfiguration& S) { S.ModifierGestionParEleves(true); }))
    return false;
  // The setting is read again because a call that went through does not prove that the value
  // changed.
  if (!configuration->GestionParEleves()) return false;
  // The list of pupils is shown when windows are registered; without them the result is still
  // true.
  if (const IPtr<IFenetresImportSconet> fenetres = GetFenetresImportSconet()) fenetres->AfficherListeEleves();
  return true;
}

}  // namespace nv
