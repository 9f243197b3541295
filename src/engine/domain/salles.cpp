// Rooms, room groups and room relations seen from the model.
#include "engine/domain/salles.h"

#include <algorithm>
#include <unordered_set>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_disponibilites.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/zyv_annuel.h"
#include "kernel/liste_net_bases.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using O = TypeOptionGroupeDeSalle;

// The helpers and the public functions test this pointer for null; that is how a missing room
// turns into 0, an empty text or false instead of an error.
const TypeSalle* SalleDe(TBaseXiZYV& ABase, uint32_t ANumero) { return ABase.FSalle->Contenu(ANumero); }

const TypeSalle* SalleCourante(TBaseXiZYV& ABase) { return SalleDe(ABase, ABase.FSalle->NumArticleCourant()); }

// The groups above the room, each once (a cyclic base read from a file stops at the first one met again).
TCardinalDynArray GroupesAuDessus(TBaseXiZYV& ABase, uint32_t ANumeroSalle, bool AInclureSalle) {
  // The room must exist even when it is not to be listed: relations alone do not make a number a
  // room.
  TCardinalDynArray liste;
  if (!SalleDe(ABase, ANumeroSalle)) return liste;
  if (AInclureSalle) liste.push_back(ANumeroSalle);
  // The starting room counts as met from the outset, so a cycle that leads back to it ends the
  // walk. With 5 in 8 and 8 in 5, the walk from 5 lists 8 and stops, whether or not 5 was
  // included.
  std::unordered_set<uint32_t> vues{ANumeroSalle};
  for (uint32_t groupe = ABase.FRelationSalles->NumeroGroupeDeSalles(ANumeroSalle);
       groupe != 0 && vues.insert(groupe).second; groupe = ABase.FRelationSalles->NumeroGroupeDeSalles(groupe))
    liste.push_back(groupe);
  return liste;
}

// Preorder recursion: a group is listed before the groups found under it. The two by-reference
// collections are shared by the whole descent, so the caller passes them empty.
void AjouterGroupesEnProfondeur(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, std::unordered_set<uint32_t>& AVus,
                                TCardinalDynArray& AListe) {
  // A member that is a simple room ends its branch here without entering the set. The insertion
  // both marks the group and detects a repeat, which bounds the recursion on a cyclic base and
  // lists a group reached by two paths once.
  if (!ABase.FSalle->EstUnGroupeDeSalles(ANumeroGroupe) || !AVus.insert(ANumeroGroupe).second) return;
  AListe.push_back(ANumeroGroupe);
  for (uint32_t membre : ABase.FRelationSalles->NumerosSallesDeGroupeNumero(ANumeroGroupe))
    AjouterGroupesEnProfondeur(ABase, membre, AVus, AListe);
}

std::string NomSite(TBaseXiZYV& ABase, uint32_t ANumeroSite) {
  const auto* site = ABase.FSite->GetArticle(ANumeroSite);
  return site ? std::string(site->FContenu.Nom) : std::string();
}

// The first relation of the teacher in the session (index by teacher, session, room); 0 when none.
uint32_t RelationProfSalleSession(TBaseXiZYV& ABase, uint32_t ANumeroProfesseur, uint32_t ANumeroSession) {
  // The mask fills the first two keys of the index and the search is limited to them; the room
  // stays 0 and takes no part.
  TypeRelationSessionRencontreProfSalle masque{};
  masque.NumeroProfesseur = ANumeroProfesseur;
  masque.NumeroSessionRencontre = ANumeroSession;
  TypeIter<TypeRelationSessionRencontreProfSalle> iter =
      ABase.FRelationSessionRencontreProfSalle->FIndexParProfesseur->InitSearch(masque, 2);
  if (!iter.Suivant()) return 0;
  const TypeRelationSessionRencontreProfSalle& relation = iter.FArticle->FContenu;
  // The keys of the article found are compared again, so the answer does not rest on the search
  // having ended on an exact match.
  return relation.NumeroProfesseur == ANumeroProfesseur && relation.NumeroSessionRencontre == ANumeroSession
             ? iter.Numero()
             : 0;
}

// The room's relations with the teachers of the meeting sessions, in the index by room.
TCardinalDynArray RelationsProfSalleDeSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle) {
  // The numbers are gathered before anything is done with them, so that a caller can run a routine
  // on each relation without an index iterator being open meanwhile. The loop ends at the first
  // article of another room, which relies on the index keeping a room's relations together.
  TCardinalDynArray liste;
  TypeRelationSessionRencontreProfSalle masque{};
  masque.NumeroSalle = ANumeroSalle;
  TypeIter<TypeRelationSessionRencontreProfSalle> iter =
      ABase.FRelationSessionRencontreProfSalle->FIndexParSalle->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroSalle == ANumeroSalle) liste.push_back(iter.Numero());
  return liste;
}

}  // namespace

// --- TRelationSalles ---

TCardinalDynArray TRelationSalles::ListeGroupes(uint32_t ANumeroSalle, bool AInclureSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? GroupesAuDessus(*base, ANumeroSalle, AInclureSalle) : TCardinalDynArray();
}

TCardinalDynArray TRelationSalles::ListeGroupes(uint32_t ANumeroSalle, bool AInclureSalle, uint32_t AIBase) {
  auto* base = BaseZyvDeRang(AIBase);
  return base ? GroupesAuDessus(*base, ANumeroSalle, AInclureSalle) : TCardinalDynArray();
}

// The test goes by relations, not by occurrences: a room of several occurrences that has no member
// yet answers false.
bool TRelationSalles::ExisteAuMoinsUneSalleFille(uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && !base->FRelationSalles->NumerosSallesDeGroupeNumero(ANumeroSalle).empty();
}

TCardinalDynArray TRelationSalles::ListeSallesFilles(uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FRelationSalles->NumerosSallesDeGroupeNumero(ANumeroSalle) : TCardinalDynArray();
}

TCardinalDynArray TRelationSalles::ListeDescendants(uint32_t ANumeroSalle, TypeOptionsGroupeDeSalle AOptions) {
  TCardinalDynArray liste;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || ANumeroSalle == 0) return liste;
  // The number goes in as given, without a look at the room table; only 0 was turned away above.
  if (AOptions.Contient(O::TOGS_Racine)) liste.push_back(ANumeroSalle);
  // The members are read whatever the options, because the third option needs them even when they
  // are not listed themselves.
  const TCardinalDynArray filles = base->FRelationSalles->NumerosSallesDeGroupeNumero(ANumeroSalle);
  if (AOptions.Contient(O::TOGS_Filles)) liste.insert(liste.end(), filles.begin(), filles.end());
  // Example: 10 holds 11 and 12, and 12 holds 20 and 21. The three options together give 10, 11,
  // 12, 20, 21; TOGS_PetitesFilles alone gives 20, 21. The descent stops at this level and
  // duplicates are not removed.
  if (AOptions.Contient(O::TOGS_PetitesFilles))
    for (uint32_t fille : filles) {
      const TCardinalDynArray petitesFilles = base->FRelationSalles->NumerosSallesDeGroupeNumero(fille);
      liste.insert(liste.end(), petitesFilles.begin(), petitesFilles.end());
    }
  return liste;
}

TCardinalDynArray TRelationSalles::ListeGroupesDeSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe) {
  TCardinalDynArray liste;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return liste;
  // A fresh set for each call: it only protects one descent against repeats.
  std::unordered_set<uint32_t> vus;
  AjouterGroupesEnProfondeur(*base, ANumeroGroupe, vus, liste);
  return liste;
}

bool TRelationSalles::ExisteParGroupeEtSalle(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t& ANumeroArticle) {
  // Set before any exit, so the caller never reads a stale number after a false answer.
  ANumeroArticle = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const uint32_t numero = base->FRelationSalles->NumeroArticleDeGroupeEtSalle(ANumeroGroupe, ANumeroSalle);
  const auto* article = base->FRelationSalles->GetArticle(numero);
  // Both keys are checked on the article itself: a null article or one of another pair means that
  // the relation does not exist.
  if (!article || article->FContenu.NumeroGroupe != ANumeroGroupe || article->FContenu.NumeroSalle != ANumeroSalle)
    return false;
  ANumeroArticle = numero;
  return true;
}

// --- TSalle ---

bool TSalle::SalleDeNomExiste(const std::string& ANom, uint32_t& ANumSalle) {
  ANumSalle = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // The index may fold case: the name found is compared exactly.
  const uint32_t numero = base->FSalle->NumeroArticleDeNom(ANom);
  const TypeSalle* salle = SalleDe(*base, numero);
  if (!salle || salle->Nom != ANom) return false;
  ANumSalle = numero;
  return true;
}

uint32_t TSalle::NumeroSalleMere(uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  const uint32_t groupe = base ? base->FRelationSalles->NumeroGroupeDeSalles(ANumeroSalle) : 0;
  // Falling back on the room itself makes the call harmless to repeat at the top level, which
  // NumeroSalleRacine relies on.
  return groupe != 0 ? groupe : ANumeroSalle;
}

// With 3 in 8 and 8 in 15, the inner call gives 8 and the outer one 15. With 3 in 8 only, the
// outer call finds no group above 8 and gives 8 again.
uint32_t TSalle::NumeroSalleRacine(uint32_t ANumeroSalle) { return NumeroSalleMere(NumeroSalleMere(ANumeroSalle)); }

TCardinalDynArray TSalle::ListeSallesFilles(uint32_t ANumeroSalle) {
  return TRelationSalles::ListeSallesFilles(ANumeroSalle);
}

TCardinalDynArray TSalle::ListeDescendants(uint32_t ANumeroSalle) {
  return TRelationSalles::ListeDescendants(ANumeroSalle, {O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles});
}

bool TSalle::EstUneSalleParDefaut(uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && base->FSalle->Get(ANumeroSalle).Nom.empty();
}

std::string TSalle::StrNom(const TypeSalle& ASalle) { return ASalle.Nom; }

std::string TSalle::StrNom(uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleDe(*base, ANumero) : nullptr;
  return salle ? StrNom(*salle) : std::string();
}

std::string TSalle::StrNoms(std::span<const uint32_t> ANumeros, const std::string& ASeparateur) {
  std::string texte;
  for (uint32_t numero : ANumeros) {
    const std::string nom = StrNom(numero);
    // Only the text so far decides on the separator, so an empty name after the first non-empty
    // one still adds it. Names "", "A", "", "B" with "," give "A,,B". A missing room counts as an
    // empty name.
    texte = texte.empty() ? nom : texte + ASeparateur + nom;
  }
  return texte;
}

// --- Rooms ---

bool AccederSalleDeNom(const std::string& ANom) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const uint32_t numero = base->FSalle->NumeroArticleDeNom(ANom);
  // The table is moved before the exact comparison: when the index answers with a name that
  // differs from the one asked, the result is false but the table stays on that room.
  if (numero == 0 || !base->FSalle->AccederParNumero(numero)) return false;
  return base->FSalle->ArticleCourant().Nom == ANom;
}

bool SalleCouranteAPlusieursOccurrences(uint32_t& ANombre) {
  // The count is stored in both cases, so a caller can tell a simple room (1) from a missing one
  // (0) after a false answer.
  ANombre = NombreOccurrencesSalleCourante();
  return ANombre >= 2;
}

bool SalleNumeroAPlusieursOccurrences(uint32_t ANumeroSalle, uint32_t& ANombre) {
  ANombre = NombreOccurrencesSalleNumero(ANumeroSalle);
  return ANombre >= 2;
}

// Exactly one occurrence: a missing room, counted 0, is neither simple nor of several occurrences.
bool SalleCouranteEstSimple() { return NombreOccurrencesSalleCourante() == 1; }

bool SalleNumeroEstSimple(uint32_t ANumeroSalle) { return NombreOccurrencesSalleNumero(ANumeroSalle) == 1; }

uint32_t NombreSalles() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FSalle->NombreArticles() : 0;
}

uint32_t NombreOccurrencesSalleCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleCourante(*base) : nullptr;
  return salle ? salle->NombreDOccurences : 0;
}

uint32_t NombreOccurrencesSalleNumero(uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleDe(*base, ANumeroSalle) : nullptr;
  return salle ? salle->NombreDOccurences : 0;
}

uint32_t NumeroSiteSalle(uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleDe(*base, ANumeroSalle) : nullptr;
  return salle ? salle->NumeroSite : 0;
}

std::string StrNomSalleNumero(uint32_t ANumeroSalle) { return TSalle::StrNom(ANumeroSalle); }

std::string StrNombreOccurrencesSalleCourante() { return std::to_string(NombreOccurrencesSalleCourante()); }

std::string StrCapaciteSalleCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleCourante(*base) : nullptr;
  // A missing current room is treated as capacity 0 and therefore also shows the dash.
  const uint32_t capacite = salle ? salle->Capacite : 0;
  return capacite == 0 ? std::string("-") : std::to_string(capacite);
}

std::string StrInfosSalleCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleCourante(*base) : nullptr;
  return salle ? salle->Infos : std::string();
}

std::string StrEmailResponsableSalleCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleCourante(*base) : nullptr;
  return salle ? salle->EmailResponsable : std::string();
}

uint32_t NombreProfesseursDeSalleCouranteEnSession(uint32_t ANumeroSession) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  // The room number is read once, and serves both as search key and as the end condition of the
  // loop.
  const uint32_t salle = base->FSalle->NumArticleCourant();
  TypeRelationSessionRencontreProfSalle masque{};
  masque.NumeroSalle = salle;
  masque.NumeroSessionRencontre = ANumeroSession;
  TypeIter<TypeRelationSessionRencontreProfSalle> iter =
      base->FRelationSessionRencontreProfSalle->FIndexParSalle->InitSearch(masque, 2);
  // A set, because a teacher may have several relations with the same room and session and must
  // count once.
  EnsembleCardinal professeurs;
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroSalle == salle &&
         iter.FArticle->FContenu.NumeroSessionRencontre == ANumeroSession)
    professeurs.Add(iter.FArticle->FContenu.NumeroProfesseur);
  return static_cast<uint32_t>(professeurs.Count());
}

uint32_t NumeroSiteDeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  const auto* cours = base->FCours->GetArticle(ANumeroCours);
  if (!cours) return 0;
  // A site set on the course itself wins; its rooms are then not looked at.
  if (cours->FContenu.NumeroSite != 0) return cours->FContenu.NumeroSite;
  uint32_t site = 0;
  // The walk stops at the first room that has a site. A room that is missing or has none puts 0
  // back and lets the walk go on, so after a full walk the variable holds 0.
  ParcoursRessourcesDuGenreDeCoursSurDomaine(*base, ANumeroCours, TypeGenreRessource::Salle, ADomaine, {},
                                             [&](TypeRessourceParcourue& ASalle) {
                                               const TypeSalle* salle = SalleDe(*base, ASalle.Numero);
                                               site = salle ? salle->NumeroSite : 0;
                                               return site != 0;
                                             });
  return site;
}

uint32_t NumeroSiteDuCoursCourant(const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? NumeroSiteDeCours(base->FCours->NumArticleCourant(), ADomaine) : 0;
}

// --- Sites ---

uint32_t NombreSites() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FSite->NombreArticles() : 0;
}

std::string StrNomSiteCourant() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? NomSite(*base, base->FSite->NumArticleCourant()) : std::string();
}

std::string StrNomSiteNumero(uint32_t ANumeroSite) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? NomSite(*base, ANumeroSite) : std::string();
}

std::string StrNomSiteDeSalleCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeSalle* salle = base ? SalleCourante(*base) : nullptr;
  return salle ? NomSite(*base, salle->NumeroSite) : std::string();
}

// --- Room groups ---

uint32_t NumeroGroupeDeSallesRacineSalleCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  // Unlike TSalle::NumeroSalleRacine, a room in no group does not answer with its own number here.
  return base ? base->FRelationSalles->NumeroGroupeDeSallesRacine(base->FSalle->NumArticleCourant()) : 0;
}

bool SalleCouranteEstGroupeDeSalles() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && base->FSalle->EstUnGroupeDeSalles(base->FSalle->NumArticleCourant());
}

bool SalleNumeroEstGroupeDeSalles(uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && base->FSalle->EstUnGroupeDeSalles(ANumeroSalle);
}

bool GroupeDeSallesCourantContientGroupe() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // The walk's routine takes no argument: it reads the member from the room table's current
  // article, hence the reference kept for the lambda. The first member that is a group ends the
  // walk with true.
  TXiSalle& salles = *base->FSalle;
  return ParcoursSallesDuGroupeDeSallesCourant(
      *base, [&salles] { return salles.EstUnGroupeDeSalles(salles.NumArticleCourant()); },
      SallesSimples | GroupesDeSalles | Recursion);
}

void GroupesDeSallesAMoinsDeDeuxOccurrences(TypeTableauIndices& AEnsemble) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  // The walk goes by relations, so a group without members is not reported, and a group with three
  // members is handed to the array three times. A relation whose group no longer exists is passed
  // over.
  TypeIter<TypeRelationSalles> relation = base->FRelationSalles->FIndexCreation->FromStart();
  while (relation.Suivant()) {
    const uint32_t groupe = relation.FArticle->FContenu.NumeroGroupe;
    const TypeSalle* salle = SalleDe(*base, groupe);
    if (salle && salle->NombreDOccurences < 2) AjouterIndiceDansTableau(groupe, AEnsemble);
  }
}

// --- Meeting rooms and national rooms ---

bool AccederRelationProfSalleSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const uint32_t relation = RelationProfSalleSession(*base, ANumeroProfesseur, ANumeroSession);
  // The 0 that means "no relation" is tested first, so the table is not moved when the teacher has
  // no room in the session.
  return relation != 0 && base->FRelationSessionRencontreProfSalle->AccederParNumero(relation);
}

bool ParcoursRelationsProfSalleDeSalle(uint32_t ANumeroSalle, const std::function<bool(void*)>& ARoutine,
                                       void* ADonnees) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  TXiRelationSessionRencontreProfSalle& table = *base->FRelationSessionRencontreProfSalle;
  // The list of numbers is complete before the first call of the routine, which can therefore move
  // the table without disturbing the walk.
  return parcours_detail::VisiterArticles(table, RelationsProfSalleDeSalle(*base, ANumeroSalle), parcours_detail::Tous,
                                          ARoutine, ADonnees);
}

bool ParcoursRelationsProfSalleDeSalleCourante(const std::function<bool(void*)>& ARoutine, void* ADonnees) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && ParcoursRelationsProfSalleDeSalle(base->FSalle->NumArticleCourant(), ARoutine, ADonnees);
}

std::string StrNomSalleDeProfesseurEnSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  const uint32_t relation = RelationProfSalleSession(*base, ANumeroProfesseur, ANumeroSession);
  if (relation == 0) return {};
  const uint32_t salle = base->FRelationSessionRencontreProfSalle->Get(relation).NumeroSalle;
  // The display service gives the name when the base has one; otherwise the plain name from the
  // room table is used.
  auto* visu = base->FRequetesVisuRessource;
  return visu ? visu->StrNomSalle(salle) : TSalle::StrNom(salle);
}

bool AccederSalleGEPDeNom(const std::string& ANom) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // The search uses the short-string form that the index expects, but the last comparison is made
  // with the caller's full text: a room that matches only the converted form answers false, with
  // the table left on it.
  const TypeChaineCourte15 nom(ANom);
  const uint32_t numero = base->FSalleGEP->NumeroArticleDeNom(nom);
  if (numero == 0 || !base->FSalleGEP->AccederParNumero(numero)) return false;
  return std::string(base->FSalleGEP->ArticleCourant().Nom) == ANom;
}

std::string StrNomSalleGEPCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  const auto* article = base->FSalleGEP->GetArticle(base->FSalleGEP->NumArticleCourant());
  return article ? std::string(article->FContenu.Nom) : std::string();
}

// --- Joining a room group ---

namespace {

// An unavailability of the room (a wish aside) covers a place where the group is available: every
// unavailability of the room must be one of the group's.
bool IndisponibiliteHorsDuGroupe(TBaseXiZYV& ABase, uint32_t ANumeroSalle, const TypeDomaine& ADomaineSalle,
                                 const TZyVAnnuelRessource& AZyVGroupe) {
  TXiDisponibilite& disponibilites = *ABase.FDisponibilite;
  // The disponibility table is moved onto each entry of the room, and a true from the lambda ends
  // the walk with "not covered".
  return ParcoursDisponibilitesDeArticle(
      ABase, TypeGenreArticleDispo::GA_Salle, ANumeroSalle, ADomaineSalle, false, [&] {
        const TypeDisponibilite& dispo = disponibilites.Get(disponibilites.NumArticleCourant());
        // A wish does not forbid the place, so it asks nothing of the group.
        if (dispo.GenreDisponibilite == TypeGenreDisponibilite::GD_Voeu) return false;
        // PlaceFin is included, and places beyond the timetable's size are not examined. Either
        // kind of unavailability in the group, hard or soft, covers the place. Example: for an
        // entry from 10 to 13 and a group flagged on 10 to 12, place 13 carries neither flag and
        // the answer is true.
        for (uint32_t place = dispo.PlaceDebut; place <= dispo.PlaceFin && place < AZyVGroupe.Taille(); ++place)
          if ((AZyVGroupe.GetIndicateurs(0, place) & (CaseZyvIndispoDure | CaseZyvIndispoSouple)) == 0) return true;
        return false;
      });
}

// A normal course of the room, or of its rooms when it is a group (counted in a timetable of its own),
// needs more of the group than it holds or, placed, meets an unavailability of the group or a place where
// the group has no room left.
bool CoursDeSalleSansPlaceDansLeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, uint32_t ANumeroSalle,
                                       bool ASalleEstGroupe, const TypeDomaine& ADomaineSalle,
                                       const TZyVAnnuelRessource& AZyVGroupe, uint32_t AOccurrencesGroupe) {
  TXiRelationSalles& relations = *ABase.FRelationSalles;
  TCardinalDynArray sallesExaminees{ANumeroSalle};
  // Stays without any resource for a simple room, whose occupation is taken as 1 further down;
  // only a group has its courses counted here.
  TZyVAnnuelRessource zyvSalle(ABase, false);
  if (ASalleEstGroupe) {
    // A course may be attached to a member rather than to the group itself, so the courses of the
    // members on both levels are examined as well.
    const TCardinalDynArray membres = relations.ListeSallesDeGroupeDeSallesNumero(
        ANumeroSalle, {O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles});
    sallesExaminees.insert(sallesExaminees.end(), membres.begin(), membres.end());
    zyvSalle.AjouterRessourceNumeroDuGenre(TypeGenreRessource::Salle, ANumeroSalle, true, ADomaineSalle, 0, false, 0);
  }
  auto* requetes = ABase.FRequetesRessource;
  TXiCours& tableCours = *ABase.FCours;
  TXiRelationCoursRessource& tableRelations = *ABase.FRelationCoursRessource;
  // Called by the course walk with the course table and the relation table both positioned; true
  // means that this course does not fit and ends the walk.
  const auto coursRefuse = [&] {
    const uint32_t numeroCours = tableCours.NumArticleCourant();
    const TypeCours& cours = tableCours.Get(numeroCours);
    const TypeDomaine semainesRelation = tableRelations.Get(tableRelations.NumArticleCourant()).DomaineRelation;
    // Without the request service the need counts as 0, and the first test then works on the fixed
    // share of a simple room alone.
    const auto besoin = [&](uint32_t ASalle) {
      return requetes ? requetes->NombreDOccurencesNecessairesPourCoursNumero(TypeGenreRessource::Salle, ASalle,
                                                                              numeroCours, semainesRelation, true)
                      : 0;
    };
    // What the course already needs of the group is added to what the joining room brings: its own
    // need when it is a group, else one occurrence. For a group of 3, a course needing 2 passes
    // with a simple room (2 + 1 = 3); one needing 3 is refused (4).
    const uint32_t besoinTotal = besoin(ANumeroGroupe) + (ASalleEstGroupe ? besoin(ANumeroSalle) : 1);
    if (besoinTotal > AOccurrencesGroupe) return true;
    // A parent course, or one that is neither Impose nor Pose, is judged on its need alone: the
    // place tests below apply to placed courses.
    if (cours.Parente == TypeParenteCours::CoursPere ||
        (cours.Etat != TypeEtatCours::Impose && cours.Etat != TypeEtatCours::Pose))
      return false;
    uint64_t debut = 0;
    // Without a known place there is nothing to compare with the group's timetable, so the course
    // is accepted.
    if (!PlaceVraieConnue(ABase, cours, debut)) return false;
    // Only the weeks common to the course and to its relation with the room count; the room is not
    // used in the others.
    const uint64_t semaines = (semainesRelation * cours.DomaineCours).ValeurMasquee();
    for (uint32_t semaine = 1; semaine <= static_cast<uint32_t>(TypeDomaine::SemaineMax); ++semaine) {
      // Bit n of the mask stands for week n, and the loop starts at 1. A mask of binary 1010
      // examines weeks 1 and 3.
      if ((semaines >> semaine & 1u) == 0) continue;
      // The end is excluded: a start at 20 with a duration of 4 examines places 20 to 23. The sum
      // is made in 64 bits so that it cannot wrap before the comparison.
      for (uint64_t place = debut; place < debut + cours.Duree; ++place) {
        const uint32_t p = static_cast<uint32_t>(place);
        // Checked before the counting, since an unavailable place refuses the course however many
        // occurrences remain.
        if ((AZyVGroupe.GetIndicateurs(semaine, p) & (CaseZyvIndispoDure | CaseZyvIndispoSouple)) != 0) return true;
        const uint32_t occupation = ASalleEstGroupe ? zyvSalle.GetValeur(semaine, p) : 1;
        // Courses already in the group plus those the room brings at this place. For a group of 3,
        // a count of 2 plus a simple room makes 3 and fits; a count of 3 makes 4 and refuses. For
        // a joining group, its own count at that place replaces the 1.
        if (AZyVGroupe.GetValeur(semaine, p) + occupation > AOccurrencesGroupe) return true;
      }
    }
    return false;
  };
  TypeOptionsParcoursCours options;
  // The domain passed to the walk is a default one, so it must not filter the courses; coursRefuse
  // applies the weeks itself.
  options.IgnorerDomaine = true;
  options.SansFusion = true;
  for (uint32_t examinee : sallesExaminees)
    if (ParcoursCoursDeRessourceSurDomaine(ABase, TypeGenreRessource::Salle, examinee,
                                           TypeStatutCours::EnseignementNormal, TypeDomaine(), options, coursRefuse))
      return true;
  return false;
}

}  // namespace

bool SalleAjoutableAuGroupeDeSalles(uint32_t ANumeroGroupe, uint32_t ANumeroSalle) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // Puts the room table back on its article at every exit, including the early ones.
  TSauvegardeCourants sauvegarde{base->FSalle};
  if (!base->FSalle->GetArticle(ANumeroGroupe) || !base->FSalle->AccederParNumero(ANumeroGroupe)) return false;
  // A copy, because the check below moves the room table to the other room while the group's
  // capacity, occurrences and site are still needed.
  const TypeSalle groupe = base->FSalle->ArticleCourant();
  TZyVAnnuelRessource zyv(*base, false);
  zyv.AjouterRessourceNumeroDuGenre(TypeGenreRessource::Salle, ANumeroGroupe, true,
                                    DomaineCalendrierRessource(base, TypeGenreRessource::Salle, ANumeroGroupe), 0,
                                    false, 0);
  // No reasons are asked for, so the check stops at its first refusal.
  return VerifierAjoutSalleAuGroupe(ANumeroGroupe, ANumeroSalle, groupe.Capacite, true, nullptr, zyv,
                                    groupe.NombreDOccurences, groupe.NumeroSite);
}

bool VerifierAjoutSalleAuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t ACapaciteGroupe,
                                bool ATesterTotal, uint32_t* AMotifs, const TZyVAnnuelRessource& AZyVGroupe,
                                uint32_t AOccurrencesGroupe, uint32_t ASiteGroupe) {
  // Emptied before any exit: without a base, or when the room does not exist, the answer is false
  // with no bit set. The caller must go by the result, not by an empty set of reasons.
  if (AMotifs) *AMotifs = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  TXiSalle& salles = *base->FSalle;
  TXiRelationSalles& relations = *base->FRelationSalles;
  TSauvegardeCourants sauvegarde{&salles};
  // The positioning matters beyond the copy that follows: GroupeDeSallesCourantContientGroupe,
  // called below, works on the current room, so the table must still be on the joining room at
  // that point.
  if (!salles.GetArticle(ANumeroSalle) || !salles.AccederParNumero(ANumeroSalle)) return false;
  const TypeSalle salle = salles.ArticleCourant();

  uint32_t motifs = 0;
  // Records the refusal; true when the check must answer at once (no reasons asked for).
  const auto refuser = [&](uint32_t AMotif) {
    motifs |= AMotif;
    if (AMotifs) *AMotifs = motifs;
    // This return value drives all the conditions below, written as "fault found and
    // refuser(bit)": without AMotifs the first one leaves the function, with it the bit is kept
    // and the next condition is tested.
    return AMotifs == nullptr;
  };

  if (ANumeroSalle == ANumeroGroupe && refuser(RefusAjoutSalleEstLeGroupe)) return false;
  // A room without a site fits any group. A room that has one is refused by a group without a
  // site, since its number differs from 0.
  if (salle.NumeroSite != 0 && salle.NumeroSite != ASiteGroupe && refuser(RefusAjoutSalleAutreSite)) return false;
  // A capacity of 0 means none was given and passes. For a group of 30, a room of 25 is refused
  // and a room of 30 accepted.
  if (salle.Capacite != 0 && salle.Capacite < ACapaciteGroupe && refuser(RefusAjoutSalleCapacite)) return false;
  const uint32_t groupeDeLaSalle = relations.NumeroGroupeDeSalles(ANumeroSalle);
  // A room has at most one direct group, so any existing one refuses; the bit tells whether it is
  // this group or another.
  if (groupeDeLaSalle != 0 &&
      refuser(groupeDeLaSalle == ANumeroGroupe ? RefusAjoutSalleDejaDansGroupe : RefusAjoutSalleDansAutreGroupe))
    return false;
  // The group must have at least the room's occurrences and, when the total is tested, enough for
  // its present content as well. If the content counts 3 and the room has 2 occurrences, a group
  // of 5 passes and a group of 4 is refused.
  const bool tropPeu = AOccurrencesGroupe < salle.NombreDOccurences ||
                       (ATesterTotal && AOccurrencesGroupe < relations.NombreSallesDeGroupeDeSallesNumero(
                                                                 ANumeroGroupe, {O::TOGS_Racine, O::TOGS_Filles}) +
                                                                 salle.NombreDOccurences);
  if (tropPeu && refuser(RefusAjoutSalleOccurrences)) return false;
  // Two occurrences or more make the room a group; this choice also decides how its courses are
  // counted below.
  const bool salleEstGroupe = salle.NombreDOccurences >= 2;
  // Together with the next condition this keeps the nesting to two levels: a group may not enter a
  // group that is itself inside another, nor bring along a group of its own.
  if (salleEstGroupe && relations.NumeroGroupeDeSalles(ANumeroGroupe) != 0 && refuser(RefusAjoutSalleGroupeDansGroupe))
    return false;
  if (salleEstGroupe && GroupeDeSallesCourantContientGroupe() && refuser(RefusAjoutSalleGroupeDeGroupes)) return false;

  // The walks over unavailabilities and courses come last, so that a refusal on the plain fields
  // avoids them when no reasons are wanted. Both use the joining room's calendar.
  const TypeDomaine domaineSalle = DomaineCalendrierRessource(base, TypeGenreRessource::Salle, ANumeroSalle);
  if (IndisponibiliteHorsDuGroupe(*base, ANumeroSalle, domaineSalle, AZyVGroupe) &&
      refuser(RefusAjoutSalleIndisponibilite))
    return false;
  if (CoursDeSalleSansPlaceDansLeGroupe(*base, ANumeroGroupe, ANumeroSalle, salleEstGroupe, domaineSalle, AZyVGroupe,
                                        AOccurrencesGroupe) &&
      refuser(RefusAjoutSalleCours))
    return false;
  // Without AMotifs this point is reached only when nothing refused, so the answer is true; with
  // it, any bit gathered on the way makes it false.
  return motifs == 0;
}

}  // namespace nv
