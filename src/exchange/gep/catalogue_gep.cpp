// The catalogue tables of a GEP folder and their walks.
#include "exchange/gep/catalogue_gep.h"

#include "core/chaine_courte.h"
#include "kernel/index_xi.h"

namespace nv {
namespace {
namespace catalogue_gep_detail {

// Compared rather than subtracted, because an unsigned difference wraps: 1 - 2 would give
// 4294967295 instead of a negative result.
int ComparerCardinaux(uint32_t A, uint32_t B) { return A < B ? -1 : (B < A ? 1 : 0); }

// The name index of the items: locale order without case.
class TIndexNomFichierOuDonnee : public TIndexComparaison_ {
 public:
  explicit TIndexNomFichierOuDonnee(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  // The level is ignored because the key has a single field.
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t) override {
    int resultat = 0;
    ComparerTextes(static_cast<const StructFichierOuDonnee*>(AContenuA)->NomFichierOuDonnee,
                   static_cast<const StructFichierOuDonnee*>(AContenuB)->NomFichierOuDonnee, resultat);
    return resultat;
  }
};

// A link index: father then child (AParFils false) or child then father; level 1 compares the first only.
class TIndexLiaison : public TIndexComparaison_ {
 public:
  TIndexLiaison(TXi& AXi, int32_t ANum, bool AParFils)
      : TIndexComparaison_(AXi, ANum, ProcModeIndexationParDefaut(true)), FParFils(AParFils) {}
  // In the child index, the links (father 3, child 7) and (father 5, child 7) are equal at level
  // 1, while at level 2 the fathers decide and the first link comes before the second.
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const StructLiaison*>(AContenuA);
    const auto& b = *static_cast<const StructLiaison*>(AContenuB);
    const int premier = FParFils ? ComparerCardinaux(a.NumFichierFils, b.NumFichierFils)
                                 : ComparerCardinaux(a.NumFichierPereDonnee, b.NumFichierPereDonnee);
    if (premier || ANiveau == 1) return premier;
    return FParFils ? ComparerCardinaux(a.NumFichierPereDonnee, b.NumFichierPereDonnee)
                    : ComparerCardinaux(a.NumFichierFils, b.NumFichierFils);
  }

 private:
  bool FParFils;
};

// The number of the article after the current one in AIndex (0 at the end), the current one put back.
template <class TTable>
uint32_t NumeroSuivant(TTable& ATable, TIndexXi* AIndex) {
  const uint32_t courant = ATable.NumArticleCourant();
  const uint32_t suivant = ATable.Avancer(AIndex) ? ATable.NumArticleCourant() : 0;
  ATable.AccederParNumero(courant);
  return suivant;
}

}  // namespace catalogue_gep_detail
}  // namespace

namespace cat = catalogue_gep_detail;

// The pointer is not kept here: the index is tied to the table passed to it, and the walks get it
// back with IndexParNumero(1).
TXiFichierOuDonnee::TXiFichierOuDonnee() { new cat::TIndexNomFichierOuDonnee(*this); }

TXiLiaison::TXiLiaison() {
  new cat::TIndexLiaison(*this, 1, false);
  new cat::TIndexLiaison(*this, 2, true);
}

TCatalogueGEP::TCatalogueGEP() = default;

TCatalogueGEP::~TCatalogueGEP() {
  Liberer(FFichiers);
  Liberer(FLiaisons);
}

void TCatalogueGEP::CreerTableFichiersOuDonnees() {
  // A reference obtained earlier from Fichiers() is dead after this. The links hold item numbers,
  // which mean nothing in the new table, so links made for the old items must not be kept with it.
  Liberer(FFichiers);
  FFichiers = Creer<TXiFichierOuDonnee>();
}

void TCatalogueGEP::CreerTableLiaisons() {
  Liberer(FLiaisons);
  FLiaisons = Creer<TXiLiaison>();
}

TXiFichierOuDonnee& TCatalogueGEP::Fichiers() {
  if (!FFichiers) CreerTableFichiersOuDonnees();
  return *FFichiers;
}

TXiLiaison& TCatalogueGEP::Liaisons() {
  if (!FLiaisons) CreerTableLiaisons();
  return *FLiaisons;
}

// Goes through the whole link table in creation order and keeps the links of this father. The
// father index would be shorter to walk but would give the children in order of their number, not
// of link creation.
bool TCatalogueGEP::ParcourirFils(const TRoutineCatalogueGEP& ARoutine) {
  TXiFichierOuDonnee& fichiers = Fichiers();
  TXiLiaison& liaisons = Liaisons();
  const uint32_t pere = fichiers.NumArticleCourant();
  const uint32_t liaison = liaisons.NumArticleCourant();
  TIndexXi* creation = liaisons.IndexParNumero(0);
  bool resultat = false;
  bool present = liaisons.AccederAuPremier(creation);
  while (!resultat && present) {
    const uint32_t suivant = cat::NumeroSuivant(liaisons, creation);
    // A copy, so the link's two numbers stay readable whatever becomes of the current article.
    const StructLiaison lien = liaisons.ArticleCourant();
    // The current item moves even for another father's link, which is why the comparison below
    // uses the number saved in pere.
    fichiers.AccederParNumero(lien.NumFichierFils);
    if (lien.NumFichierPereDonnee == pere) resultat = ARoutine();
    // The walk also ends here if the routine has deleted the next link, as its number can then no
    // longer be reached.
    present = suivant != 0 && liaisons.AccederParNumero(suivant);
  }
  liaisons.AccederParNumero(liaison);
  fichiers.AccederParNumero(pere);
  return resultat;
}

bool TCatalogueGEP::ParcourirFichiersOuDonnees(const TRoutineCatalogueGEP& ARoutine) {
  TXiFichierOuDonnee& fichiers = Fichiers();
  TIndexXi* noms = fichiers.IndexParNumero(1);
  fichiers.SauverCourant();
  bool resultat = false;
  bool present = fichiers.AccederAuPremier(noms);
  while (!resultat && present) {
    const uint32_t suivant = cat::NumeroSuivant(fichiers, noms);
    resultat = ARoutine();
    present = suivant != 0 && fichiers.AccederParNumero(suivant);
  }
  fichiers.RestaurerCourant();
  return resultat;
}

bool TCatalogueGEP::ParcourirPeres(const TRoutineCatalogueGEP& ARoutine) {
  TXiFichierOuDonnee& fichiers = Fichiers();
  TXiLiaison& liaisons = Liaisons();
  const uint32_t fils = fichiers.NumArticleCourant();
  // Must be read before the search key is written, since the key goes into the current article.
  const uint32_t liaison = liaisons.NumArticleCourant();
  TIndexXi* parFils = liaisons.IndexParNumero(2);
  // Father 0 sorts before the real fathers: for child 7 with fathers 3 and 5, the key (7, 0) falls
  // just before (7, 3), so the search leads to the child's first link.
  liaisons.ArticleCourant() = StructLiaison{false, 0, fils};
  liaisons.ChercherCourant(parFils);
  bool resultat = false;
  // The search may end on no link or on another child's, so the child is checked before the first
  // call.
  bool present = liaisons.NumArticleCourant() != 0 && liaisons.ArticleCourant().NumFichierFils == fils;
  while (!resultat && present) {
    const uint32_t suivant = cat::NumeroSuivant(liaisons, parFils);
    fichiers.AccederParNumero(liaisons.ArticleCourant().NumFichierPereDonnee);
    resultat = ARoutine();
    // The links of one child follow each other in this index, so the first link of another child
    // ends the walk: with (7, 3), (7, 5), (8, 1), child 7 gets two calls.
    present = suivant != 0 && liaisons.AccederParNumero(suivant) && liaisons.ArticleCourant().NumFichierFils == fils;
  }
  liaisons.AccederParNumero(liaison);
  fichiers.AccederParNumero(fils);
  return resultat;
}

int32_t TCatalogueGEP::NombreFichiersFils() {
  int32_t nombre = 0;
  // The routine answers false throughout so that the walk reaches the last child; a child that is
  // a data kind is visited but not counted.
  ParcourirFils([&] {
    if (FichierCourant().EstFichier) ++nombre;
    return false;
  });
  return nombre;
}

}  // namespace nv
