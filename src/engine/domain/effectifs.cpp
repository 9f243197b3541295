// Class sizes: the transient table of computed sizes of each open base and the size of a resource.
#include "engine/domain/effectifs.h"

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "kernel/index_xi.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

namespace {

// Index 1 of the size table: genre, then number; on one field the genre alone.
class TIndexEffectifs : public TIndexComparaison_ {
 public:
  // The 1 given here is the number by which IndexParGenreEtNumero finds this index; the two must
  // change together.
  explicit TIndexEffectifs(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypeEffectif*>(AContenuA);
    const auto& b = *static_cast<const TypeEffectif*>(AContenuB);
    // Values are compared, not subtracted: with unsigned numbers 5 - 9 would wrap to a large
    // positive value. Class 5 against class 9 gives -1 on two fields, and 0 when ANiveau is 1.
    if (a.GenreRessource != b.GenreRessource) return a.GenreRessource < b.GenreRessource ? -1 : 1;
    if (ANiveau == 1 || a.NumeroRessource == b.NumeroRessource) return 0;
    return a.NumeroRessource < b.NumeroRessource ? -1 : 1;
  }
};

TXiEffectif* TableEffectifsCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? TableEffectifsDeBase(*base) : nullptr;
}

}  // namespace

// The index receives the table it serves and is reached afterwards by its number, so its pointer
// is not kept here.
TXiEffectif::TXiEffectif() { new TIndexEffectifs(*this); }

uint32_t TXiEffectif::NumeroDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  // A search key: EffectifCalcule stays 0 because the index never compares it.
  TypeEffectif masque;
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  return IndexParGenreEtNumero()->TrouverNumero_(&masque, 0);
}

void TXiEffectif::Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AEffectifCalcule) {
  // No search for an existing article is made. RecalculerEffectifs starts from an empty table and
  // adds each resource once.
  TypeEffectif effectif;
  effectif.GenreRessource = AGenre;
  effectif.NumeroRessource = ANumero;
  effectif.EffectifCalcule = AEffectifCalcule;
  CreerArticle(effectif);
}

TXiEffectif* TableEffectifsDeBase(const TBaseXiZYV& ABase) {
  // The base keeps it as an object, its class lying above the model; only this file sets it.
  return static_cast<TXiEffectif*>(ABase.TableEffectifs());
}

void CreerTableEffectifs() {
  if (TBaseXiZYV* base = BaseZyvCourante()) base->DefinirTableEffectifs(Creer<TXiEffectif>());
}

void LibererTableEffectifs() {
  if (TBaseXiZYV* base = BaseZyvCourante()) base->DefinirTableEffectifs(nullptr);
}

// The order matters: a group's sum reads the computed sizes of its classes and parts from the
// table being filled. With a class of entered size 0 and 28 pupils, and a part entered at 12, the
// group gets 28 + 12 = 40; were groups done first, the class would count 0 and the group 12.
void RecalculerEffectifs() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  CreerTableEffectifs();
  // Read after the creation, since a pointer taken before it would designate the replaced table.
  TXiEffectif* table = TableEffectifsDeBase(*base);
  const auto* configuration = base->FParametresConfiguration;
  // Without management by pupils, classes and parts get no article, so one whose entered size is 0
  // counts for 0 in its groups.
  if (configuration && configuration->GestionParEleves()) {
    // The pupils attached to a resource: the memberships of that genre and number.
    const auto nombreEleves = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
      TypeRelationRessourceEleve masque{};
      masque.GenreRessource = AGenre;
      masque.NumeroRessource = ANumero;
      // Only the first two fields, genre and number, are compared; the pupil is left out, so all
      // the resource's memberships count.
      return base->FRelationRessourceEleve->FIndexParGenreRessourceEtEleve->NombreArticlesEgaux(masque, 2);
    };
    TypeIter<TypeClasse> classe = base->FClasse->FIndexCreation->FromStart();
    while (classe.Suivant())
      table->Ajouter(TypeGenreRessource::Classe, classe.Numero(),
                     nombreEleves(TypeGenreRessource::Classe, classe.Numero()));
    TypeIter<TypePartieDeClasse> partie = base->FPartieDeClasse->FIndexCreation->FromStart();
    while (partie.Suivant())
      table->Ajouter(TypeGenreRessource::PartieDivision, partie.Numero(),
                     nombreEleves(TypeGenreRessource::PartieDivision, partie.Numero()));
  }
  TypeIter<TypeGroupe> groupe = base->FGroupe->FIndexCreation->FromStart();
  while (groupe.Suivant()) {
    uint32_t somme = 0;
    // The size is read from the current article of the component's genre, so this relies on the
    // walk having positioned that table. Answering false lets the walk go on to the next
    // component. A group without components still gets an article, with 0.
    ParcoursComposantesDeGroupe(*base, groupe.Numero(), [&](TypeRessourceParcourue& AComposante) {
      somme += EffectifRessourceCourante(AComposante.Genre);
      return false;
    });
    table->Ajouter(TypeGenreRessource::Groupe, groupe.Numero(), somme);
  }
}

// Ignores the entered size: a class entered at 30 with 27 attached pupils answers 27 here and 30
// in EffectifRessourceCourante.
uint32_t EffectifCalculeCourant(TypeGenreRessource AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  TXiClientServeur_* ressources = base->TableDuGenreRessource(AGenre);
  if (!ressources) return 0;
  return TEffectif::EffectifCalculeDeRessourceNumero(AGenre, ressources->NumArticleCourant());
}

// The caller must have made the wanted resource current in its table. An entered 0 means "not
// entered", so a class entered at 0 with 25 computed pupils answers 25.
uint32_t EffectifRessourceCourante(TypeGenreRessource AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  uint32_t saisi = 0;
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return 0;
    case TypeGenreRessource::Groupe: saisi = base->FGroupe->ArticleCourant().Effectif; break;
    case TypeGenreRessource::Classe: saisi = base->FClasse->ArticleCourant().Effectif; break;
    case TypeGenreRessource::PartieDivision: saisi = base->FPartieDeClasse->ArticleCourant().Effectif; break;
    case TypeGenreRessource::Salle: saisi = base->FSalle->ArticleCourant().Capacite; break;
  }
  // A room of capacity 0 also comes here and still gets 0, as the rebuild adds no article for
  // rooms.
  return saisi != 0 ? saisi : EffectifCalculeCourant(AGenre);
}

uint32_t EffectifRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  TXiClientServeur_* ressources = base->TableDuGenreRessource(AGenre);
  if (!ressources || !ressources->Existe(ANumero)) return 0;
  // Must be declared before the move below: its destructor puts the current article back on both
  // returns, once the size has been read.
  TSauvegardeCourants sauvegarde{ressources};
  if (!ressources->AccederParNumero(ANumero)) return 0;
  return EffectifRessourceCourante(AGenre);
}

// Reads the records by number through Contenu, so unlike EffectifRessourceNumero it has no current
// article to save and restore.
uint32_t EffectifRessourceDeBase(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  uint32_t saisi = 0;
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return 0;
    case TypeGenreRessource::Groupe: {
      const TypeGroupe* groupe = ABase.FGroupe ? ABase.FGroupe->Contenu(ANumero) : nullptr;
      // An absent group answers 0 at once; going on to the size table could return the size of a
      // group deleted since the last rebuild. Classes and parts follow the same rule.
      if (!groupe) return 0;
      saisi = groupe->Effectif;
      break;
    }
    case TypeGenreRessource::Classe: {
      const TypeClasse* classe = ABase.FClasse ? ABase.FClasse->Contenu(ANumero) : nullptr;
      if (!classe) return 0;
      saisi = classe->Effectif;
      break;
    }
    case TypeGenreRessource::PartieDivision: {
      const TypePartieDeClasse* partie = ABase.FPartieDeClasse ? ABase.FPartieDeClasse->Contenu(ANumero) : nullptr;
      if (!partie) return 0;
      saisi = partie->Effectif;
      break;
    }
    case TypeGenreRessource::Salle: {
      const TypeSalle* salle = ABase.FSalle ? ABase.FSalle->Contenu(ANumero) : nullptr;
      return salle ? salle->Capacite : 0;
    }
  }
  if (saisi != 0) return saisi;
  TXiEffectif* table = TableEffectifsDeBase(ABase);
  if (!table) return 0;
  const auto* article = table->GetArticle(table->NumeroDeRessource(AGenre, ANumero));
  // No article is a normal case, for instance a class added since the last rebuild, and answers 0.
  return article ? article->FContenu.EffectifCalcule : 0;
}

std::string StrEffectifCalculeCourant(TypeGenreRessource AGenre) {
  return std::to_string(EffectifCalculeCourant(AGenre));
}
// An absent resource gives the text "0", not an empty one.
std::string StrEffectifRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero) {
  return std::to_string(EffectifRessourceNumero(AGenre, ANumero));
}

bool TEffectif::Existe(uint32_t ANumero) {
  const TXiEffectif* table = TableEffectifsCourante();
  return table && table->Existe(ANumero);
}

TypeEffectif TEffectif::Get(uint32_t ANumero) {
  const TXiEffectif* table = TableEffectifsCourante();
  // A base without a size table raises the same exception as a missing article, so callers have
  // one case to handle.
  if (!table) throw EExceptionArticleInexistant(nullptr, ANumero);
  return table->Get(ANumero);
}

// Looks only in the size table and does not check that the resource still exists; until the next
// rebuild the answer is the size found at the last one.
uint32_t TEffectif::EffectifCalculeDeRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero) {
  TXiEffectif* table = TableEffectifsCourante();
  if (!table) return 0;
  const auto* article = table->GetArticle(table->NumeroDeRessource(AGenre, ANumero));
  return article ? article->FContenu.EffectifCalcule : 0;
}

}  // namespace nv
