#include "exchange/objectdb/referentiel.h"

#include <algorithm>

#include "core/formatter.h"
#include "exchange/objectdb/base.h"
#include "exchange/objectdb/infos_acces.h"
#include "exchange/objectdb/references.h"
#include "kernel/service_verification.h"

namespace nv {

namespace {

// The root of the tree, created on first use, freed by TReferentiel::Finaliser.
TNoeudReferentiel* GRacineReferentiel = nullptr;
// The classes whose declaration is under way (a class met again among them leads back to itself).
std::vector<TypeClasseArticle>* GClassesEnCours = nullptr;

IPtr<IErreur> Constat(const std::string& AMessage) { return NouvelleErreur(AMessage); }

// Collects the tables a walk visits.
class TTrouverTables : public TCustomTraiterInstance {
  NV_CLASSE(TTrouverTables, TCustomTraiterInstance)
 public:
  bool TraiterInstance(TObject* AInstance) override {
    Tables.push_back(static_cast<TTable*>(AInstance));
    return false;
  }
  std::vector<TTable*> Tables;
};

template <class V, class... A>
UniqueObjet<V> Visiteur(A&&... AArguments) {
  UniqueObjet<V> visiteur(Creer<V>(std::forward<A>(AArguments)...));
  visiteur->SetEstTemporaire(false);
  return visiteur;
}

}  // namespace

// --- TVerifierReferentiel ---------------------------------------------------------------------------

IPtr<IErreur> TVerifierReferentiel::Verifier(TOptionsVerification* AOptions) {
  IPtr<IErreur> erreur;
  FNoeud->ParcourirNoeuds(
      [&](TNoeudReferentiel* ANoeud) {
        AjouterSousErreur(ANoeud->VerifierNoeud(), erreur, MsgVerifierReferentiel);
        return false;
      },
      nullptr);
  AjouterSousErreur(TCustomVerifiable::Verifier(AOptions), erreur, MsgVerifierReferentiel);
  SetVerificationActive(false);
  return erreur;
}

// --- TNoeudReferentiel ------------------------------------------------------------------------------

TNoeudReferentiel::TNoeudReferentiel(TypeClasseArticle AClasse)
    : FClasseArticle(AClasse), FClassesBase(0, 100), FBasesEtTables(0, 100) {
  FClassesBase.SetDoublonsAutorises(false);
  FBasesEtTables.SetDoublonsAutorises(false);
}

TNoeudReferentiel::~TNoeudReferentiel() {
  for (TNoeudReferentiel* fils : FFils) delete fils;
  FFils.clear();
}

TVerifierReferentiel& TNoeudReferentiel::Verification() {
  if (!FDelegueVerifiable) FDelegueVerifiable.reset(Creer<TVerifierReferentiel>(this));
  return *FDelegueVerifiable;
}

std::string TNoeudReferentiel::Adresse() const {
  return FParent ? FParent->Adresse() + "." + std::to_string(FRang) : std::to_string(FRang);
}

void TNoeudReferentiel::Renumeroter() {
  for (size_t i = 0; i < FFils.size(); ++i) {
    FFils[i]->FRang = static_cast<int32_t>(i);
    FFils[i]->FNiveau = FNiveau + 1;
    FFils[i]->Renumeroter();
  }
}

void TNoeudReferentiel::AjouterFils(TNoeudReferentiel* AFils) {
  FFils.push_back(AFils);
  AFils->FParent = this;
  Renumeroter();
  TReferentiel::ActiverVerification();
}

void TNoeudReferentiel::EnleverFils(TNoeudReferentiel* AFils) {
  auto trouve = std::find(FFils.begin(), FFils.end(), AFils);
  if (trouve == FFils.end()) return;
  FFils.erase(trouve);
  AFils->FParent = nullptr;
  Renumeroter();
  TReferentiel::ActiverVerification();
}

bool TNoeudReferentiel::ChercherEntree(TObject* ABase, TypeBaseEtTable& AEntree) const {
  int32_t position = 0;
  if (!FBasesEtTables.ChercherElement({ABase, nullptr}, position, 0, true)) return false;
  AEntree = FBasesEtTables.Elements(position);
  return true;
}

bool TNoeudReferentiel::AjouterEntree(TObject* ABase, TTableDesChamps* ATable) {
  TypeBaseEtTable entree;
  if (ChercherEntree(ABase, entree)) return false;
  FBasesEtTables.AjouterElement({ABase, ATable});
  return true;
}

bool TNoeudReferentiel::EnleverEntree(TObject* ABase) { return FBasesEtTables.SupprimerElement({ABase, nullptr}); }

void TNoeudReferentiel::AjouterClasseBase(const TClasse* AClasseBase) { FClassesBase.AjouterElement(AClasseBase); }

TNoeudReferentiel* TNoeudReferentiel::NoeudClasse(TypeClasseArticle AClasse) {
  if (!AClasse) return nullptr;
  if (AClasse == FClasseArticle) return this;
  TNoeudReferentiel* racine = this;
  while (racine->FParent) racine = racine->FParent;
  if (AClasse == &ClasseArticleRacine()) return racine;
  TNoeudReferentiel* parent = NoeudClasse(AClasse->ParentArticle());
  if (!parent) return nullptr;
  for (TNoeudReferentiel* fils : parent->FFils)
    if (fils->FClasseArticle == AClasse) return fils;
  return nullptr;
}

int32_t TNoeudReferentiel::NombreChampsConnus() const {
  return static_cast<int32_t>(FNouveauxChamps.size()) + (FParent ? FParent->NombreChampsConnus() : 0);
}

bool TNoeudReferentiel::ParcourirNoeuds(const std::function<bool(TNoeudReferentiel*)>& AVisite, TObject* ABase) {
  TypeBaseEtTable entree;
  if (ABase && !ChercherEntree(ABase, entree)) return false;
  if (AVisite(this)) return true;
  for (TNoeudReferentiel* fils : FFils)
    if (fils->ParcourirNoeuds(AVisite, ABase)) return true;
  return false;
}

bool TNoeudReferentiel::ParcourirTables(TCustomTraiterInstance* ATraiter, TObject* ABase) {
  if (ABase) {
    TypeBaseEtTable entree;
    if (!ChercherEntree(ABase, entree)) return false;
    if (entree.Table) return ATraiter->TraiterInstance(entree.Table);
  } else {
    // Every entry, the table without base included.
    for (int32_t i = 0; i < FBasesEtTables.NombreElements(); ++i) {
      const TypeBaseEtTable entree = FBasesEtTables.Elements(i);
      if (entree.Table && ATraiter->TraiterInstance(entree.Table)) return true;
    }
  }
  for (TNoeudReferentiel* fils : FFils)
    if (fils->ParcourirTables(ATraiter, ABase)) return true;
  return false;
}

int32_t TNoeudReferentiel::NombreTables(TObject* ABase) {
  auto compteur = Visiteur<TCompterInstances>();
  ParcourirTables(compteur.get(), ABase);
  return static_cast<int32_t>(compteur->Compteur());
}

int TNoeudReferentiel::ComparerOrdre(const TNoeudReferentiel* AAutre) const {
  const TNoeudReferentiel* a = this;
  const TNoeudReferentiel* b = AAutre;
  if (a == b) return 0;
  while (a->FNiveau > b->FNiveau) a = a->FParent;
  while (b->FNiveau > a->FNiveau) b = b->FParent;
  if (a == b) return 0;  // one is an ancestor of the other
  while (a->FParent != b->FParent) {
    a = a->FParent;
    b = b->FParent;
  }
  return a->FRang < b->FRang ? 1 : -1;
}

IPtr<IErreur> TNoeudReferentiel::VerifierNoeud() {
  IPtr<IErreur> erreur;
  const char* nom = FClasseArticle->Nom;
  const std::string contexte = "TVerifierNoeud : " + std::string(nom);
  if (FParent && FParent->FClasseArticle != FClasseArticle->ParentArticle()) {
    const TypeClasseArticle ancetre = FClasseArticle->ParentArticle();
    AjouterSousErreur(
        Constat(FormaterMessage(MsgParentNonAncetre, {FParent->FClasseArticle->Nom, ancetre ? ancetre->Nom : ""})),
        erreur, contexte);
  }
  for (int32_t i = 0; i < FBasesEtTables.NombreElements(); ++i) {
    const TypeBaseEtTable entree = FBasesEtTables.Elements(i);
    if (entree.Base) {
      TypeBaseEtTable autre;
      if (FParent && !FParent->ChercherEntree(entree.Base, autre))
        AjouterSousErreur(Constat(FormaterMessage(MsgPereMemeBase, {nom})), erreur, contexte);
      if (entree.Table) {
        for (TNoeudReferentiel* fils : FFils) {
          if (fils->ChercherEntree(entree.Base, autre)) {
            AjouterSousErreur(Constat(FormaterMessage(MsgFilsMemeBase, {nom})), erreur, contexte);
            break;
          }
        }
      }
    } else if (!entree.Table) {
      AjouterSousErreur(Constat(FormaterMessage(MsgTableEtBaseNil, {nom})), erreur, contexte);
    }
    // A table's reference fields reference classes declared before its own (a cycle breaks the rule); the
    // copies of a table of transients are made in any order.
    if (entree.Table && !entree.Table->EstTransitoire()) {
      for (int32_t n = 0; n < entree.Table->NombreChamps(); ++n) {
        // varies: a table's fields are of every field class.
        auto* reference = ConversionDynamique<TChampReference>(entree.Table->Champ(n));
        TNoeudReferentiel* referencee = reference && reference->ClasseReferencee()
                                            ? TReferentiel::Racine()->NoeudClasse(reference->ClasseReferencee())
                                            : nullptr;
        if (referencee && ComparerOrdre(referencee) == 1) {
          AjouterSousErreur(Constat(FormaterMessage(MsgOrdonnancement, {nom, reference->ClasseReferencee()->Nom})),
                            erreur, contexte);
          break;
        }
      }
    }
  }
  // Every virtual field's path, each invalid one reported.
  for (TChampPublie* champ : TReferentiel::ConstruireListeChampsPublies(FClasseArticle)) {
    TypeItemInfoAcces lien;
    if (!champ->Virtuel() || VerifierChemin(*champ, lien)) continue;
    AjouterSousErreur(Constat(FormaterMessage(MsgElementCheminIncorrect,
                                              {lien.ClasseArticle->Nom, std::to_string(lien.NumeroChamp)})),
                      erreur, contexte);
  }
  return erreur;
}

// --- TReferentiel -----------------------------------------------------------------------------------

TNoeudReferentiel* TReferentiel::Racine(bool ACreer) {
  if (!GRacineReferentiel && ACreer) {
    GRacineReferentiel = new TNoeudReferentiel(&ClasseArticleRacine());
    GClassesEnCours = new std::vector<TypeClasseArticle>();
    TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&GRacineReferentiel->Verification()));
    TClasseFinalisable::AjouterClasse<TReferentiel>();
  }
  return GRacineReferentiel;
}

void TReferentiel::Finaliser() {
  if (!GRacineReferentiel) return;
  TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(&GRacineReferentiel->Verification()));
  delete GClassesEnCours;
  GClassesEnCours = nullptr;
  delete GRacineReferentiel;
  GRacineReferentiel = nullptr;
}

void TReferentiel::ActiverVerification() {
  if (GRacineReferentiel) GRacineReferentiel->Verification().SetVerificationActive(true);
}

bool TReferentiel::ClasseArticleDeclaree(TypeClasseArticle AClasse) {
  return Racine()->NoeudClasse(AClasse) != nullptr;
}

bool TReferentiel::DeclarerClasseArticle(TypeClasseArticle AClasse) {
  TNoeudReferentiel* racine = Racine();
  if (!AClasse) return false;
  if (racine->NoeudClasse(AClasse)) return true;
  if (std::find(GClassesEnCours->begin(), GClassesEnCours->end(), AClasse) != GClassesEnCours->end()) return false;
  GClassesEnCours->push_back(AClasse);
  struct Sortie {
    TypeClasseArticle Classe;
    ~Sortie() {
      if (GClassesEnCours) std::erase(*GClassesEnCours, Classe);
    }
  } sortie{AClasse};
  std::vector<UniqueObjet<TChampPublie>> champs = TArticle::DeclarerChamps(AClasse);
  // The referenced classes first.
  for (const auto& champ : champs) {
    if (champ->LeType() != TTypeKind::tkClass || !champ->Classe().HeriteDe(ClasseArticleRacine())) continue;
    auto referencee = static_cast<TypeClasseArticle>(&champ->Classe());
    // A class whose declaration is under way (itself, or one that references it) is not declared again.
    if (std::find(GClassesEnCours->begin(), GClassesEnCours->end(), referencee) != GClassesEnCours->end()) continue;
    if (!DeclarerClasseArticle(referencee)) return false;
  }
  TypeClasseArticle classeParent = AClasse->ParentArticle();
  if (!classeParent || !DeclarerClasseArticle(classeParent)) return false;
  TNoeudReferentiel* parent = racine->NoeudClasse(classeParent);
  if (racine->NoeudClasse(AClasse)) return true;  // declared meanwhile through a referenced class
  if (AClasse->DeclarerChemins) {
    std::vector<TChampPublie*> liste;
    for (const auto& champ : champs) liste.push_back(champ.get());
    AClasse->DeclarerChemins(liste);
  }
  const auto connus = static_cast<size_t>(parent->NombreChampsConnus());
  auto* noeud = new TNoeudReferentiel(AClasse);
  for (size_t i = connus; i < champs.size(); ++i) noeud->AjouterNouveauChamp(std::move(champs[i]));
  parent->AjouterFils(noeud);
  return true;
}

bool TReferentiel::DeclarerClassesDArticlePourLaBase(const std::vector<TypeClasseArticle>& AClassesDArticle,
                                                     const TClasse* AClasseBase) {
  if (AClasseBase == &TBase::ClasseStatique()) return false;
  for (TypeClasseArticle classe : AClassesDArticle) {
    if (!DeclarerClasseArticle(classe)) return false;
    Racine()->NoeudClasse(classe)->AjouterClasseBase(AClasseBase);
  }
  return true;
}

bool TReferentiel::CreerTables(TBase* ABase) {
  if (!ABase || &ABase->ClassType() == &TBase::ClasseStatique()) return false;
  const TClasse* classeBase = &ABase->ClassType();
  std::vector<TypeClasseArticle> classes;
  std::function<void(TNoeudReferentiel*)> visiter = [&](TNoeudReferentiel* ANoeud) {
    int32_t position = 0;
    if (ANoeud->ClassesBase().ChercherElement(classeBase, position, 0, true)) {
      classes.push_back(ANoeud->ClasseArticle());
      return;
    }
    for (TNoeudReferentiel* fils : ANoeud->Fils()) visiter(fils);
  };
  visiter(Racine());
  for (TypeClasseArticle classe : classes) ABase->DefinirTable(classe);
  return false;
}

bool TReferentiel::DeclarerTable(TCustomTable* ATable) {
  if (!DeclarerClasseArticle(ATable->ClasseArticle())) return false;
  TNoeudReferentiel* noeud = Racine()->NoeudClasse(ATable->ClasseArticle());
  TObject* base = ATable->Base();
  noeud->AjouterEntree(base, ATable);
  if (base) {
    if (&ATable->Base()->ClassType() != &TBase::ClasseStatique())
      noeud->AjouterClasseBase(&ATable->Base()->ClassType());
    TypeBaseEtTable entree;
    for (TNoeudReferentiel* ancetre = noeud->Parent(); ancetre && !ancetre->ChercherEntree(base, entree);
         ancetre = ancetre->Parent())
      ancetre->AjouterEntree(base, nullptr);
  }
  ActiverVerification();
  return true;
}

bool TReferentiel::EnleverTable(TCustomTable* ATable) {
  if (!GRacineReferentiel) return false;
  TNoeudReferentiel* noeud = GRacineReferentiel->NoeudClasse(ATable->ClasseArticle());
  TObject* base = ATable->Base();
  TypeBaseEtTable entree;
  // A second table of a class in a base was never recorded: its end leaves the first's entry.
  if (!noeud || !noeud->ChercherEntree(base, entree) || entree.Table != ATable) return false;
  noeud->EnleverEntree(base);
  if (base)
    for (TNoeudReferentiel* ancetre = noeud->Parent(); ancetre && ancetre->NombreTables(base) == 0;
         ancetre = ancetre->Parent())
      ancetre->EnleverEntree(base);
  ActiverVerification();
  return true;
}

void TNoeudReferentiel::AjouterReferencant(TCustomChamp* AChamp) {
  if (std::find(FReferencants.begin(), FReferencants.end(), AChamp) == FReferencants.end())
    FReferencants.push_back(AChamp);
}

void TReferentiel::DeclarerReferencant(TCustomChamp* AReference, TypeClasseArticle AClasse) {
  DeclarerClasseArticle(AClasse);
  if (TNoeudReferentiel* noeud = Racine()->NoeudClasse(AClasse)) noeud->AjouterReferencant(AReference);
  ActiverVerification();
}

void TReferentiel::EnleverReferencant(TCustomChamp* AReference, TypeClasseArticle AClasse) {
  if (TNoeudReferentiel* racine = Racine(false))
    if (TNoeudReferentiel* noeud = racine->NoeudClasse(AClasse)) noeud->EnleverReferencant(AReference);
  ActiverVerification();
}

void TReferentiel::Assign(TBase* ASrc, TBase* ADst) {
  SupprimerTables(ADst);
  if (!ASrc) return;
  for (TTable* source : ChercherTables(&ClasseArticleRacine(), ASrc))
    ADst->DefinirTable(source->ClasseArticle())->Assign(source);
}

std::vector<TypeClasseArticle> TReferentiel::ClassesFilles(TypeClasseArticle AClasse, TObject* ABase) {
  std::vector<TypeClasseArticle> classes;
  for (TTable* table : ChercherTables(AClasse, ABase)) classes.push_back(table->ClasseArticle());
  return classes;
}

TListeArticles* TReferentiel::ChercherReferencants(const TypeReferenceArticle& AReference,
                                                   TCustomFiltreArticle* AFiltre, TObject* ABase,
                                                   bool ADoublonsAutorises) {
  auto* liste = Creer<TListeArticles>(32);
  liste->SetEstTemporaire(false);
  TNoeudReferentiel* racine = Racine(false);
  if (!racine || !AReference.TableArticle) return liste;
  for (TNoeudReferentiel* noeud = racine->NoeudClasse(AReference.TableArticle->ClasseArticle()); noeud;
       noeud = noeud->Parent()) {
    for (TCustomChamp* champ : noeud->Referencants()) {
      // varies: the referential records only reference fields.
      auto* reference = ConversionDynamique<TChampReference>(champ);
      // varies: a field's table is one of the referential's tables.
      auto* table = ConversionDynamique<TCustomTable>(champ->Table());
      if (!reference || (ABase && (!table || table->Base() != ABase))) continue;
      // The copies of the tables of transients are not articles of a table.
      if (AFiltre && AFiltre->SeulementArticlesDeTable() && champ->Table()->EstTransitoire()) continue;
      UniqueObjet<TListeArticles> trouves(reference->ChercherReferencants(AReference, AFiltre));
      for (int32_t i = 0; i < trouves->NombreElements(); ++i) {
        const TypeReferenceArticle trouve = trouves->Reference(i);
        bool present = false;
        if (!ADoublonsAutorises)
          for (int32_t j = 0; j < liste->NombreElements() && !present; ++j) present = liste->Reference(j) == trouve;
        if (!present) liste->Ajouter(trouve);
      }
    }
  }
  return liste;
}

bool TReferentiel::SupprimerTables(TObject* ABase) {
  if (!GRacineReferentiel || !ABase) return true;
  auto tables = Visiteur<TTrouverTables>();
  GRacineReferentiel->ParcourirTables(tables.get(), ABase);
  for (TTable* table : tables->Tables) table->Free();
  return true;
}

bool TReferentiel::ParcourirTables(TCustomTraiterInstance* ATraiterInstance, TObject* ABase) {
  return Racine()->ParcourirTables(ATraiterInstance, ABase);
}

int32_t TReferentiel::NombreTables(TObject* ABase) { return Racine()->NombreTables(ABase); }

std::vector<TTable*> TReferentiel::ChercherTables(TypeClasseArticle AClasse, TObject* ABase) {
  TNoeudReferentiel* noeud = Racine()->NoeudClasse(AClasse);
  if (!noeud) return {};
  auto tables = Visiteur<TTrouverTables>();
  noeud->ParcourirTables(tables.get(), ABase);
  return tables->Tables;
}

std::vector<TObject*> TReferentiel::ChercherBases(TypeClasseArticle AClasse) {
  std::vector<TObject*> bases;
  TNoeudReferentiel* noeud = Racine()->NoeudClasse(AClasse);
  if (!noeud) return bases;
  for (int32_t i = 0; i < noeud->BasesEtTables().NombreElements(); ++i)
    if (TObject* base = noeud->BasesEtTables().Elements(i).Base) bases.push_back(base);
  return bases;
}

TInfosAcces* TReferentiel::GetInfoAcces(TypeClasseArticle AClasse, int32_t ANumeroChamp) {
  const TListeChampsPublies champs = ConstruireListeChampsPublies(AClasse);
  return ANumeroChamp >= 0 && static_cast<size_t>(ANumeroChamp) < champs.size()
             ? champs[static_cast<size_t>(ANumeroChamp)]->InfosAcces()
             : nullptr;
}

TListeChampsPublies TReferentiel::ConstruireListeChampsPublies(TypeClasseArticle AClasse) {
  TListeChampsPublies liste;
  TNoeudReferentiel* noeud = Racine()->NoeudClasse(AClasse);
  std::vector<TNoeudReferentiel*> lignee;
  for (; noeud; noeud = noeud->Parent()) lignee.insert(lignee.begin(), noeud);
  for (TNoeudReferentiel* n : lignee)
    for (const auto& champ : n->NouveauxChamps()) liste.push_back(champ.get());
  return liste;
}

TListeChampsPublies TReferentiel::ConstruireListeChampsAjoutes(TypeClasseArticle AClasse) {
  TListeChampsPublies liste;
  if (TNoeudReferentiel* noeud = Racine()->NoeudClasse(AClasse))
    for (const auto& champ : noeud->NouveauxChamps()) liste.push_back(champ.get());
  return liste;
}

}  // namespace nv
