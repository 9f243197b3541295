// Generated part and rules of the subject constraints of classes.
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

NV_TABLE_DEFINITIONS(ContrainteMatiereClasse)

bool EstIncompatibiliteOrientee(TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  return AIncompatibilite == TypeIncompatibiliteMatiereClasse::SuccessionInterdite ||
         AIncompatibilite == TypeIncompatibiliteMatiereClasse::OrdreHebdo;
}

bool IncompatibilitesExclusives(TypeIncompatibiliteMatiereClasse ANouvelle,
                                TypeIncompatibiliteMatiereClasse AExistante) {
  using I = TypeIncompatibiliteMatiereClasse;
  if (ANouvelle == AExistante) return false;
  auto ordreOuImposee = [](I AKind) { return AKind == I::OrdreHebdo || AKind == I::SuccessionImposee; };
  if (ordreOuImposee(ANouvelle) || ordreOuImposee(AExistante))
    return (ANouvelle == I::DeuxJours && AExistante == I::SuccessionImposee) ||
           (ANouvelle == I::OrdreHebdo && AExistante == I::SuccessionImposee) ||
           (ANouvelle == I::SuccessionImposee && AExistante == I::OrdreHebdo) ||
           (ANouvelle == I::SuccessionImposee && AExistante == I::DeuxJours);
  switch (ANouvelle) {
    case I::MemeDemiJournee: return AExistante != I::MaxHJournee;
    case I::MemeJournee:
    case I::DeuxJours: return true;
    case I::SuccessionInterdite: return AExistante != I::MaxHDemiJournee && AExistante != I::MaxHJournee;
    case I::MaxHDemiJournee: return AExistante != I::SuccessionInterdite && AExistante != I::MaxHJournee;
    case I::MaxHJournee:
      return AExistante != I::MemeDemiJournee && AExistante != I::SuccessionInterdite &&
             AExistante != I::MaxHDemiJournee;
    default: return false;  // Rien excludes nothing
  }
}

void TXiContrainteMatiereClasse::InitialiserArticle(TypeContrainteMatiereClasse& AContrainte) {
  TXiContrainteMatiereClasse_Base::InitialiserArticle(AContrainte);
  AContrainte.Incompatibilite = TypeIncompatibiliteMatiereClasse::Rien;
  AContrainte.GenreSuccessionImposee = TypeGenreSuccessionImposee::gsiAucune;
}

TCardinalDynArray TXiContrainteMatiereClasse::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  TypeContrainteMatiereClasse masque{};
  masque.NumeroClasse = ANumero;
  return FIndexParClasseEtMatiere2->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiContrainteMatiereClasse::NumerosArticlesDeMatiere1et2(uint32_t ANoMatiere1, uint32_t ANoMatiere2) {
  TypeContrainteMatiereClasse masque{};
  masque.NumeroMatiere1 = ANoMatiere1;
  masque.NumeroMatiere2 = ANoMatiere2;
  return FIndexParMatieresEtClasse->TrouverNumeros(masque, 2).ToArray();
}

TCardinalDynArray TXiContrainteMatiereClasse::NumerosArticlesDeMatiereNumero(uint32_t ANumeroMatiere) {
  EnsembleCardinal numeros;
  for (uint32_t numero : NumerosArticlesDeMatiere1Numero(ANumeroMatiere)) numeros.Add(numero);
  for (uint32_t numero : NumerosArticlesDeMatiere2Numero(ANumeroMatiere)) numeros.Add(numero);
  TCardinalDynArray resultat;
  for (int32_t i = 0; i < numeros.Count(); ++i) resultat.push_back(numeros.GetItem(i));
  return resultat;
}

bool TXiContrainteMatiereClasse::Existe(uint32_t ANumeroClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                        TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  uint32_t numero = 0;
  return Existe(ANumeroClasse, AMatiere1, AMatiere2, AIncompatibilite, numero);
}

bool TXiContrainteMatiereClasse::Existe(uint32_t ANumeroClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                        TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                        uint32_t& ANumeroContrainte) {
  ANumeroContrainte = NumeroArticleDeClasseEtMatieres(ANumeroClasse, AMatiere1, AMatiere2, AIncompatibilite);
  return ANumeroContrainte != 0;
}

bool TXiContrainteMatiereClasse::ContrainteSymetriqueExiste(const TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                                                            uint32_t& ANumeroContrainte) {
  ANumeroContrainte = 0;
  const TypeContrainteMatiereClasse& c = AContrainteMatiereClasse;
  if (c.NumeroMatiere1 == c.NumeroMatiere2) return false;
  if (EstIncompatibiliteOrientee(c.Incompatibilite)) return false;
  return Existe(c.NumeroClasse, c.NumeroMatiere2, c.NumeroMatiere1, c.Incompatibilite, ANumeroContrainte);
}

}  // namespace nv
