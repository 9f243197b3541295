// The list-column catalogue's table: its indexes, the process-wide table filled from the families and
// freed by its finaliser, the contexts of the attribute operations, and the columns named by position
// with the rights that govern them. The families are in catalogue_colonnes_familles.cpp; the titles and
// the attribute rules in catalogue_colonnes_regles.cpp.
#include "engine/domain/catalogue_colonnes.h"

#include <bitset>
#include <string>

#include "core/objet_interfacable.h"
#include "engine/domain/internal/catalogue_colonnes_familles.h"
#include "kernel/index_xi.h"

namespace nv {

using namespace catalogue;

namespace {

int Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

class TIndexCleColonne : public TIndexComparaison_ {
 public:
  explicit TIndexCleColonne(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypeInfosColonne*>(AContenuA);
    const auto& b = *static_cast<const TypeInfosColonne*>(AContenuB);
    if (int c = Comparer(a.Contexte, b.Contexte); c != 0 || ANiveau == 1) return c;
    if (int c = Comparer(a.Liste, b.Liste); c != 0 || ANiveau == 2) return c;
    const int c = a.NomColonne.compare(b.NomColonne);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
};

class TIndexRangColonne : public TIndexComparaison_ {
 public:
  explicit TIndexRangColonne(TXi& AXi) : TIndexComparaison_(AXi, 2, ProcModeIndexationParDefaut(false)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypeInfosColonne*>(AContenuA);
    const auto& b = *static_cast<const TypeInfosColonne*>(AContenuB);
    if (int c = Comparer(a.Contexte, b.Contexte); c != 0 || ANiveau == 1) return c;
    if (int c = Comparer(a.Liste, b.Liste); c != 0 || ANiveau == 2) return c;
    return Comparer(a.Rang, b.Rang);
  }
};

class TIndexGenreFichierColonne : public TIndexComparaison_ {
 public:
  explicit TIndexGenreFichierColonne(TXi& AXi) : TIndexComparaison_(AXi, 3, ProcModeIndexationParDefaut(false)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t) override {
    return Comparer(static_cast<const TypeInfosColonne*>(AContenuA)->GenreFichier,
                    static_cast<const TypeInfosColonne*>(AContenuB)->GenreFichier);
  }
};

// The process-wide catalogue and the contexts of the attribute operations.
TXiInfosColonne* GCatalogueColonnes = nullptr;
uint8_t GContexteForce = GO_Aucun;
uint8_t GContexteAffichageCourant = GO_Aucun;

class TFinaliseurCatalogueColonnes : public TClasseNonInstanciable {
 public:
  static void Finaliser() { LibererCatalogueColonnes(); }
};

void Remplir(TXiInfosColonne& ATable) {
  for (uint8_t contexte = GO_PreRentree; contexte <= ContexteMaxCatalogue; ++contexte)
    for (const TypeFamille& famille : Familles()) {
      if (famille.ContexteSeul != GO_Aucun && famille.ContexteSeul != contexte) continue;
      for (uint32_t j = 0; j < famille.Colonnes.size(); ++j) {
        const TypeDefColonne& colonne = famille.Colonnes[j];
        for (const auto& [liste, genre] : famille.Listes) {
          TypeInfosColonne infos;
          infos.Contexte = contexte;
          infos.GenreFichier = genre;
          infos.Liste = liste;
          infos.NomColonne = std::string(colonne.Nom);
          infos.Attributs = TousAttributsColonne;
          infos.Rang = liste == ListeImpressionCours ? colonne.RangImpression : j;
          infos.Taille = colonne.Taille;
          ATable.CreerArticle(infos);
        }
      }
    }
}

uint8_t ContexteEffectif() { return GContexteForce != GO_Aucun ? GContexteForce : GContexteAffichageCourant; }

template <size_t N>
void ModifierPositions(std::span<const TypeDefColonne> AFamille, const TypeEnsembleListes& AListes,
                       const std::bitset<N>& APositions, bool AActif, TypeAttributsColonne AAttributs) {
  for (int liste = 0; liste < NombreListes; ++liste) {
    if (!AListes.test(static_cast<size_t>(liste))) continue;
    for (size_t p = 0; p < N && p < AFamille.size(); ++p)
      if (APositions.test(p))
        ModifierAttributsColonne(static_cast<uint8_t>(liste), std::string(AFamille[p].Nom), AActif, AAttributs);
  }
}

}  // namespace

TXiInfosColonne::TXiInfosColonne() {
  new TIndexCleColonne(*this);
  new TIndexRangColonne(*this);
  new TIndexGenreFichierColonne(*this);
}

uint32_t TXiInfosColonne::NumeroDe(uint8_t AContexte, uint8_t AListe, const std::string& ANomColonne) {
  TypeInfosColonne masque;
  masque.Contexte = AContexte;
  masque.Liste = AListe;
  masque.NomColonne = ANomColonne;
  return IndexParCle()->TrouverNumero_(&masque, 0);
}

TXiInfosColonne* CatalogueColonnes() {
  if (!GCatalogueColonnes) CreerCatalogueColonnes(true);
  return GCatalogueColonnes;
}

void CreerCatalogueColonnes(bool ARemplir) {
  LibererCatalogueColonnes();
  TClasseFinalisable::AjouterClasse<TFinaliseurCatalogueColonnes>();
  GCatalogueColonnes = Creer<TXiInfosColonne>();
  if (ARemplir) Remplir(*GCatalogueColonnes);
}

void LibererCatalogueColonnes() {
  Liberer(GCatalogueColonnes);
  GCatalogueColonnes = nullptr;
}

uint8_t ContexteForce() { return GContexteForce; }
void DefinirContexteForce(uint8_t AContexte) { GContexteForce = AContexte; }
uint8_t ContexteAffichageCourant() { return GContexteAffichageCourant; }
void DefinirContexteAffichageCourant(uint8_t AContexte) { GContexteAffichageCourant = AContexte; }

bool AccederInfosColonne(uint8_t AContexte, uint8_t AListe, const std::string& ANomColonne) {
  TXiInfosColonne* table = CatalogueColonnes();
  const uint32_t numero = table->NumeroDe(AContexte, AListe, ANomColonne);
  return numero != 0 && table->AccederParNumero(numero);
}

void ModifierAttributsColonne(uint8_t AListe, const std::string& ANomColonne, bool AActif,
                              TypeAttributsColonne AAttributs) {
  TXiInfosColonne* table = CatalogueColonnes();
  const uint32_t numero = table->NumeroDe(ContexteEffectif(), AListe, ANomColonne);
  if (numero == 0) return;
  TypeInfosColonne infos = table->Get(numero);
  infos.Attributs = AActif ? (infos.Attributs | AAttributs) : (infos.Attributs & ~AAttributs & 0xFF);
  table->ModifierArticle(numero, infos);
}

void ModifierAttributsColonnesProfesseur(const TypeEnsembleListes& AListes, const std::bitset<64>& APositions,
                                         bool AActif, TypeAttributsColonne AAttributs) {
  ModifierPositions(FamilleProfesseur, AListes, APositions, AActif, AAttributs);
}
void ModifierAttributsColonnesClasse(const TypeEnsembleListes& AListes, const std::bitset<40>& APositions, bool AActif,
                                     TypeAttributsColonne AAttributs) {
  ModifierPositions(FamilleClasse, AListes, APositions, AActif, AAttributs);
}
void ModifierAttributsColonnesSalle(const TypeEnsembleListes& AListes, const std::bitset<9>& APositions, bool AActif,
                                    TypeAttributsColonne AAttributs) {
  ModifierPositions(FamilleSalle, AListes, APositions, AActif, AAttributs);
}
void ModifierAttributsColonnesGroupe(const TypeEnsembleListes& AListes, const std::bitset<16>& APositions, bool AActif,
                                     TypeAttributsColonne AAttributs) {
  ModifierPositions(FamilleGroupe, AListes, APositions, AActif, AAttributs);
}

uint32_t IndiceColonneCours(const std::string& ANomColonne) {
  for (uint32_t p = 0; p < FamilleCours.size(); ++p)
    if (FamilleCours[p].Nom == ANomColonne) return p;
  return 0;
}

uint32_t RangImpressionColonneCours(uint32_t APosition) {
  return APosition < FamilleCours.size() ? FamilleCours[APosition].RangImpression : 0;
}

std::string NomColonneProfesseur(uint32_t APosition) {
  return APosition < FamilleProfesseur.size() ? std::string(FamilleProfesseur[APosition].Nom) : std::string();
}

std::string NomColonneClasse(uint32_t APosition) {
  return APosition < FamilleClasse.size() ? std::string(FamilleClasse[APosition].Nom) : std::string();
}

TypeDroitQuoi DroitDeColonneProfesseur(uint32_t APosition) {
  using D = TypeDroitQuoi;
  const auto dans = [APosition](uint32_t ADe, uint32_t AA) { return APosition >= ADe && APosition <= AA; };
  switch (APosition) {
    case 5:
    case 7:
    case 8:
    case 55: return D::DQ_Professeurs_Caracteristique;
    case 9:
    case 18:
    case 54: return D::DQ_Professeurs_Cours;
    case 10: return D::DQ_Professeurs_Contrainte;
    case 28:
    case 29:
    case 32: return D::DQ_Professeurs_InfoProfessionnel;
    case 36: return D::DQ_Professeurs_Identite;
    case 49: return D::DQ_Rencontre_Salle;
    case 56: return D::DQ_Rencontre;
    case 61: return D::DQ_Login;
    case 62: return D::DQ_MDP;
    case 63: return D::DQ_AffectionProfilProfesseur;
    default: break;
  }
  if (dans(19, 22) || dans(33, 35)) return D::DQ_Professeurs_Caracteristique;
  if (dans(23, 27)) return D::DQ_Professeurs_Contrainte;
  if (dans(11, 17) || dans(58, 60)) return D::DQ_Professeurs_Statistique;
  if (dans(37, 48)) return D::DQ_Professeurs_InfoProfessionnel;
  return D::DQ_Professeur;
}

TypeDroitQuoi DroitDeColonneClasse(uint32_t APosition) {
  using D = TypeDroitQuoi;
  const auto dans = [APosition](uint32_t ADe, uint32_t AA) { return APosition >= ADe && APosition <= AA; };
  if (APosition == 9 || APosition == 10 || APosition == 15 || APosition == 25 || APosition == 26)
    return D::DQ_Classe_Contrainte;
  if (dans(2, 5) || APosition == 8 || dans(11, 14) || dans(16, 24) || APosition == 27 || APosition == 28 ||
      dans(30, 33))
    return D::DQ_Classe_Caracteristique;
  return D::DQ_Classe;
}

}  // namespace nv
