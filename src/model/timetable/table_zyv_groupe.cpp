// Generated parts and rules of the groups and their components.
#include "model/timetable/table_zyv_groupe.h"

#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

NV_TABLE_DEFINITIONS(Groupe)
NV_TABLE_DEFINITIONS(RelationGroupeComposante)

void TXiGroupe::InitialiserArticle(TypeGroupe& AArticle) {
  ViderArticle(AArticle);
  AArticle.NumeroNiveau = 0;
  AArticle.NumeroGroupeGEP = 0;
  AArticle.NumeroContrat = FTableContrat ? FTableContrat->NumeroArticleVide() : 0;
}

namespace {

using TComposante = TypeRelationGroupeComposante;

// Calls AFaire with each component record of a group, by genre then component number.
template <class F>
void PourChaqueComposante(TIndexComparaison<TComposante>* AIndex, uint32_t ANumeroGroupe, F AFaire) {
  TComposante masque{};
  masque.NumeroGroupe = ANumeroGroupe;
  TypeIter<TComposante> iter = AIndex->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroGroupe == ANumeroGroupe) AFaire(iter.FArticle->FContenu);
}

// Calls AFaire with the number of each record of a component, by group.
template <class F>
void PourChaqueGroupe(TIndexComparaison<TComposante>* AIndex, TypeGenreRessource AGenre, uint32_t ANumero, F AFaire) {
  TComposante masque{};
  masque.GenreComposante = AGenre;
  masque.NumeroComposante = ANumero;
  TypeIter<TComposante> iter = AIndex->InitSearch(masque, 2);
  while (iter.Suivant() && iter.FArticle->FContenu.GenreComposante == AGenre &&
         iter.FArticle->FContenu.NumeroComposante == ANumero)
    AFaire(iter.Numero(), iter.FArticle->FContenu);
}

}  // namespace

TCardinalDynArray TXiRelationGroupeComposante::NumerosArticlesDeComposanteNumeroEtGenre(uint32_t ANumero,
                                                                                        TypeGenreRessource AGenre) {
  TCardinalDynArray numeros;
  PourChaqueGroupe(FIndexParComposanteEtGroupe, AGenre, ANumero,
                   [&](uint32_t ANumeroArticle, const TComposante&) { numeros.push_back(ANumeroArticle); });
  return numeros;
}

void TXiRelationGroupeComposante::ListeComposantesDuGroupe(uint32_t ANumeroGroupe,
                                                           ListeGenreRessourceEtNumero& AListe) {
  AListe.Clear();
  PourChaqueComposante(FIndexParGroupeEtComposante, ANumeroGroupe, [&](const TComposante& AComposante) {
    AListe.Add({AComposante.GenreComposante, AComposante.NumeroComposante});
  });
}

void TXiRelationGroupeComposante::EnsembleComposantesDuGroupe(uint32_t ANumeroGroupe,
                                                              EnsembleGenreRessourceEtNumero& AEnsemble) {
  AEnsemble.Clear();
  ListeGenreRessourceEtNumero liste;
  ListeComposantesDuGroupe(ANumeroGroupe, liste);
  for (const TypeGenreRessourceEtNumero& composante : liste) AEnsemble.Add(composante);
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource AGenre,
                                                                                       uint32_t ANumeroGroupe) {
  TCardinalDynArray numeros;
  PourChaqueComposante(FIndexParGroupeEtComposante, ANumeroGroupe, [&](const TComposante& AComposante) {
    if (AComposante.GenreComposante == AGenre) numeros.push_back(AComposante.NumeroComposante);
  });
  return numeros;
}

void TXiRelationGroupeComposante::EnsembleClassesDeComposantesDeGroupeNumero(uint32_t ANumeroGroupe,
                                                                             EnsembleCardinal& AEnsemble) {
  AEnsemble.ClearAndFree();
  PourChaqueComposante(FIndexParGroupeEtComposante, ANumeroGroupe, [&](const TComposante& AComposante) {
    if (AComposante.GenreComposante == TypeGenreRessource::Classe)
      AEnsemble.Add(AComposante.NumeroComposante);
    else if (AComposante.GenreComposante == TypeGenreRessource::PartieDivision && FTablePartieDeClasse)
      if (const uint32_t classe =
              FTablePartieDeClasse->NumeroClasseDePartieDeClasseNumero(AComposante.NumeroComposante))
        AEnsemble.Add(classe);
  });
}

TCardinalDynArray TXiRelationGroupeComposante::ListeGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero) {
  TCardinalDynArray groupes;
  PourChaqueGroupe(FIndexParComposanteEtGroupe, AGenre, ANumero,
                   [&](uint32_t, const TComposante& AComposante) { groupes.push_back(AComposante.NumeroGroupe); });
  return groupes;
}

void TXiRelationGroupeComposante::ListeGroupesDeComposanteNumeroDuGenre(TypeGenreRessource AGenreComposante,
                                                                        uint32_t ANumeroComposante,
                                                                        ListeGenreRessourceEtNumero& AListe) {
  AListe.Clear();
  PourChaqueGroupe(FIndexParComposanteEtGroupe, AGenreComposante, ANumeroComposante,
                   [&](uint32_t, const TComposante& AComposante) {
                     AListe.Add({TypeGenreRessource::Groupe, AComposante.NumeroGroupe});
                   });
}

bool TXiRelationGroupeComposante::EstGroupeVide(uint32_t ANumeroGroupe) {
  TComposante masque{};
  masque.NumeroGroupe = ANumeroGroupe;
  return FIndexParGroupeEtComposante->NombreArticlesEgaux(masque, 1) == 0;
}

}  // namespace nv
