// The repair of suspicious room relations.
#include "storage/timetable/corrections_salles.h"

#include <algorithm>

#include "engine/domain/codes_refus.h"
#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_anciennes_precisions.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

std::string N(uint32_t AValeur) { return std::to_string(AValeur); }

// The low byte goes to the first octet and the high byte to the second. 260 is 0x0104, giving 4
// then 1; 4 gives 4 then 0. Both operations thus share the same first octet and differ by the
// second.
TypeOptionsModifRessource OptionsDeValeur(uint16_t AValeur) {
  TypeOptionsModifRessource options;
  options.Octets[0] = static_cast<uint8_t>(AValeur & 0xFF);
  options.Octets[1] = static_cast<uint8_t>(AValeur >> 8);
  return options;
}

// The three depths are asked for together, so that `Candidats` sees the whole tree under a room or
// a group and not just its first level.
TypeOptionsGroupeDeSalle ProfondeurComplete() {
  TypeOptionsGroupeDeSalle options;
  options.Inclure(TypeOptionGroupeDeSalle::TOGS_Racine);
  options.Inclure(TypeOptionGroupeDeSalle::TOGS_Filles);
  options.Inclure(TypeOptionGroupeDeSalle::TOGS_PetitesFilles);
  return options;
}

// The one call of the course service these repairs make.
TypeRefus ModifierRessourceViaServiceCours(TBaseXiZYV& ABase, uint32_t ACours, TypeOptionsModifRessource AOptions,
                                           const TypeDomaine& ADomaine, uint32_t ANouvelle, uint32_t ARemplacee) {
  // A missing service is an exception and ends the whole repair, while a refusal comes back as a
  // value and lets the walk go on. The service takes the replaced room before the new one, the
  // reverse of this function's parameters.
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service) throw Exception("Service des cours absent");
  return service->ModifierRessource(ACours, G::Salle, ARemplacee, ANouvelle, ADomaine, AOptions);
}

}  // namespace

// Calling an empty `std::function` would throw `std::bad_function_call`, so the hook is tested at
// each line.
void TCorrectionSallesSuspectes::Tracer(const std::string& ATexte) const {
  if (TracerCorrection) TracerCorrection(ATexte);
}

// A room number without an article gives an empty name. The name is used only in trace texts, so
// this changes no decision.
std::string TCorrectionSallesSuspectes::NomSalle(uint32_t ASalle) const {
  const auto* salle = FBase.FSalle->GetArticle(ASalle);
  return salle ? salle->FContenu.Nom : std::string();
}

// The list holds copies of numbers and domains, not pointers to articles. The passes change
// relations through the service while they walk it, and a stored pointer might not survive that.
std::vector<TCorrectionSallesSuspectes::TypeRelationSalle> TCorrectionSallesSuspectes::RelationsSalles() const {
  std::vector<TypeRelationSalle> liste;
  const uint32_t hebdomadaire = FBase.FCalendrier->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
  TypeRelationCoursRessource masque{};
  masque.GenreRessource = G::Salle;
  ListeCardinal numeros;
  // The mask sets only the genre and the search is given 1 as its key depth, so the relations of
  // all rooms are found, whatever the course.
  FBase.FRelationCoursRessource->FIndexParRessourceEtCours->TrouverNumeros_(&masque, 1, numeros);
  for (uint32_t numero : numeros) {
    const auto* relation = FBase.FRelationCoursRessource->GetArticle(numero);
    const auto* cours = relation ? FBase.FCours->GetArticle(relation->FContenu.NumeroCours) : nullptr;
    // A relation whose article or course cannot be read is dropped along with those of other
    // calendars, so the passes need no such test.
    if (!cours || cours->FContenu.NumeroCalendrier != hebdomadaire) continue;
    // The values fill `TypeRelationSalle` by position. Its first four fields have the same type,
    // so changing their order there without changing it here would compile and mix up the numbers.
    liste.push_back({numero, relation->FContenu.NumeroCours, cours->FContenu.NumeroCoursPere,
                     relation->FContenu.NumeroRessource, cours->FContenu.Parente == TypeParenteCours::CoursFils,
                     relation->FContenu.DomaineRelation, cours->FContenu.DomaineCours,
                     cours->FContenu.DomainePotentiel});
  }
  return liste;
}

// The order of the result matters: `PasseSuspectes` keeps the first candidate accepted. For room 5
// in group 9, itself in group 12, the list starts with 9 and 12, then come the rooms under 5,
// under 9 and under 12.
std::vector<uint32_t> TCorrectionSallesSuspectes::Candidats(uint32_t ASalle) const {
  TXiRelationSalles& liens = *FBase.FRelationSalles;
  std::vector<uint32_t> candidats;
  // Drops 0, the room itself and duplicates, so a number keeps its first and best place. A sorted
  // set would lose that order.
  const auto ajouter = [&](uint32_t ASalleCandidate) {
    if (ASalleCandidate != 0 && ASalleCandidate != ASalle &&
        std::find(candidats.begin(), candidats.end(), ASalleCandidate) == candidats.end())
      candidats.push_back(ASalleCandidate);
  };
  const uint32_t groupe = liens.NumeroGroupeDeSalles(ASalle);
  // Without a group there is nothing to look up one step higher; 0 is then passed on and dropped
  // by `ajouter`.
  const uint32_t groupeDuGroupe = groupe ? liens.NumeroGroupeDeSalles(groupe) : 0;
  ajouter(groupe);
  ajouter(groupeDuGroupe);
  for (uint32_t s : liens.ListeSallesDeGroupeDeSallesNumero(ASalle, ProfondeurComplete())) ajouter(s);
  for (uint32_t g : {groupe, groupeDuGroupe})
    if (g != 0)
      for (uint32_t s : liens.ListeSallesDeGroupeDeSallesNumero(g, ProfondeurComplete())) ajouter(s);
  return candidats;
}

// The weeks decide, not the mere presence of the room. If the course holds the candidate on weeks
// 1 to 10 and the relation to repair covers 11 to 20, the answer is false and the candidate stays
// usable.
bool TCorrectionSallesSuspectes::CoursOccupeSalleSur(uint32_t ACours, uint32_t ASalle,
                                                     const TypeDomaine& ASemaines) const {
  for (uint32_t numero : RelationsDeCle(FBase, ACours, G::Salle, ASalle, 3))
    if (const auto* r = FBase.FRelationCoursRessource->GetArticle(numero);
        r && !(r->FContenu.DomaineRelation * ASemaines).EstVide())
      return true;
  return false;
}

// An empty refusal means acceptance. The two result sets are left to the callers, because a
// refusal does not mean the same for each of them: in the first pass it only leads to the next
// candidate.
bool TCorrectionSallesSuspectes::Modifier(uint32_t ACours, uint16_t AOptions, const TypeDomaine& ADomaine,
                                          uint32_t ANouvelle, uint32_t ARemplacee) {
  const TypeRefus refus =
      ModifierRessourceViaServiceCours(FBase, ACours, OptionsDeValeur(AOptions), ADomaine, ANouvelle, ARemplacee);
  if (refus.EstVide()) return true;
  std::string codes;
  RefusEnChaine(refus, codes);
  Tracer("---> refusé, code refus " + codes);
  return false;
}

void TCorrectionSallesSuspectes::PasseSuspectes(const TypeDomaine& AH) {
  // The list is taken once, before the first change. Changes made during the pass do not alter it,
  // but `CoursOccupeSalleSur` reads the tables as they are at that moment.
  for (const TypeRelationSalle& r : RelationsSalles()) {
    const bool horsH = (r.R * AH).EstVide();
    // With H as weeks 1 to 30 and D as 1 to 10, R as 11 to 20 meets H but not D and is suspicious;
    // R as 5 to 15 is kept. An empty D proves nothing, so meeting H is then enough.
    if (!horsH && (r.D.EstVide() || !(r.R * r.D).EstVide())) continue;
    const std::vector<uint32_t> candidats = Candidats(r.Salle);
    // A room outside any group and grouping nothing stops here, even when R lies outside H: no
    // trace is written and the course enters neither set.
    if (candidats.empty()) continue;
    const std::string entete = "Cours " + N(r.Cours) + " (père " + N(r.Pere) + "), salle " + N(r.Salle) + " (" +
                               NomSalle(r.Salle) + ") suspecte";
    bool corrige = false;
    for (uint32_t candidat : candidats) {
      if (CoursOccupeSalleSur(r.Cours, candidat, r.R)) continue;
      // The line is traced before the call, so it tells of an attempt. When the service refuses,
      // `Modifier` adds a refusal line below it and the next candidate follows.
      Tracer(entete + ", remplacée par " + N(candidat) + " (" + NomSalle(candidat) + ") sur " + r.R.ToString());
      if (Modifier(r.Cours, OptionsRemplacerOuCompleter, r.R, candidat, r.Salle)) {
        corrige = true;
        break;
      }
    }
    if (corrige) {
      FCorriges.insert(r.Cours);
      continue;
    }
    // Reached when every candidate was refused or passed over as already held. Removal is tried
    // only for weeks outside H; a relation that meets H but not its course's weeks keeps its room.
    if (horsH) {
      Tracer(entete + ", non remplaçable, supprimée sur " + r.R.ToString());
      if (Modifier(r.Cours, OptionsSupprimer, r.R, 0, r.Salle)) {
        FCorriges.insert(r.Cours);
        continue;
      }
    }
    // Two paths lead here: the relation meets H, or its removal was refused. In both the relation
    // is unchanged and left for a person to look at.
    FSuspects.insert(r.Cours);
    Tracer(entete + ", mais non corrigeable automatiquement (inchangée)");
  }
}

void TCorrectionSallesSuspectes::PasseFilsPartiels() {
  // Read again, so that the rooms replaced or removed by the first pass are seen in their new
  // state.
  for (const TypeRelationSalle& r : RelationsSalles()) {
    if (!r.Fils || r.R == r.P) continue;
    const uint32_t groupe = FBase.FRelationSalles->NumeroGroupeDeSalles(r.Salle);
    if (groupe == 0) continue;
    Tracer("Cours fils " + N(r.Cours) + " (père " + N(r.Pere) + "), salle " + N(r.Salle) + " (" + NomSalle(r.Salle) +
           ") est partielle, complétée à dom potentiel");
    // Only the weeks lacking are asked for, with 0 as the room replaced. With P as weeks 1 to 10
    // and R as 1 to 6, the room is added on 7 to 10.
    if (!Modifier(r.Cours, OptionsRemplacerOuCompleter, r.P - r.R, r.Salle, 0)) {
      FSuspects.insert(r.Cours);
      // The group is removed only after the room was completed. On a refusal it stays, so the
      // course does not lose it on weeks that the room does not cover.
      continue;
    }
    FCorriges.insert(r.Cours);
    Tracer("Et on vire le groupe père du cours aussi");
    if (!Modifier(r.Cours, OptionsSupprimer, TypeDomaine::DomainePlein(), 0, groupe)) FSuspects.insert(r.Cours);
  }
}

void TCorrectionSallesSuspectes::PasseFeriees(const TypeDomaine& AH) {
  TXiRelationSalles& liens = *FBase.FRelationSalles;
  for (const TypeRelationSalle& r : RelationsSalles()) {
    const TypeDomaine manquantes = r.P - r.R;
    // With P as weeks 1 to 10 and R lacking only week 8, the room is completed if H does not
    // contain 8. If week 9 is lacking too and H contains it, the gap is a real one and the
    // relation is left.
    if (manquantes.EstVide() || !(manquantes * AH).EstVide()) continue;
    // A room that has no group and holds no other room is not touched, however small its gap.
    if (liens.NumeroGroupeDeSalles(r.Salle) == 0 && liens.NumerosSallesDeGroupeNumero(r.Salle).empty()) continue;
    Tracer("Cours " + N(r.Cours) + " (père " + N(r.Pere) + "), salle " + N(r.Salle) + " (" + NomSalle(r.Salle) +
           ") suspecte car incomplète aux semaines fériées près, complété");
    if (Modifier(r.Cours, OptionsRemplacerOuCompleter, manquantes, r.Salle, 0))
      FCorriges.insert(r.Cours);
    else
      FSuspects.insert(r.Cours);
  }
}

void TCorrectionSallesSuspectes::Corriger() {
  if (!FBase.FRelationCoursRessource || !FBase.FCours || !FBase.FRelationSalles || !FBase.FCalendrier) return;
  TSauvegardeCourants sauvegarde{FBase.FCours, FBase.FRelationCoursRessource, FBase.FSalle, FBase.FRelationSalles};
  const auto* annee = FBase.FParametresAnnee;
  // Without year parameters H is the full domain. A relation that has weeks then cannot lie
  // outside it, so the first pass judges by the course's weeks alone, and the last pass finds
  // nothing to complete.
  const TypeDomaine h =
      annee ? annee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::H)] : TypeDomaine::DomainePlein();
  PasseSuspectes(h);
  PasseFilsPartiels();
  PasseFeriees(h);
}

}  // namespace nv
