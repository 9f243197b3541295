/*
 * Each step of `TTransfert` collects the record numbers of one table that belong to `Sources`,
 * then changes them one by one through that table's service. `Appel` turns a failed call into
 * false, so a step picks its fallback on the spot instead of stopping the run. The national tables
 * fall back on relinking and deleting, while classes and pupils fall back on keeping their
 * establishment and adding a line to the report. `ExecuterTransfertEtablissement` fixes the order:
 * the establishments come last because their step reads the refusals gathered before it. The two
 * functions with questions sit in front and only choose the target and ask for consent.
 */
#include "exchange/merge/transfert_etablissement.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <type_traits>

#include "core/erreur.h"
#include "core/textes_traduits.h"
#include "kernel/index_xi.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_configuration.h"
#include "model/params/service_drv_etablissement.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/appels_services.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using O = TypeOptionOperationTableau;
using R = TypeRangEtablissement;

// One service call: false when it raises or answers an error.
template <class F>
bool Appel(F AFaire) {
  // A void call succeeds when it returns without throwing, while any other result is judged by
  // `SansErreur`. The test must be `if constexpr`, as a void expression could not be passed to
  // `SansErreur`. Only exceptions derived from `std::exception` are absorbed.
  try {
    if constexpr (std::is_void_v<decltype(AFaire())>) {
      AFaire();
      return true;
    } else {
      return SansErreur(AFaire());
    }
  } catch (const std::exception&) {
    return false;
  }
}

// ATexte with each "%s" replaced by the next argument.
std::string Formater(std::string ATexte, std::initializer_list<std::string_view> AArguments) {
  // The search resumes after the inserted text, so a "%s" inside an argument is not taken for a
  // placeholder: "%s-%s" with "a%s" and "b" gives "a%s-b". Surplus arguments are dropped and
  // surplus placeholders stay in the text.
  size_t depuis = 0;
  for (std::string_view argument : AArguments) {
    const size_t position = ATexte.find("%s", depuis);
    if (position == std::string::npos) break;
    ATexte.replace(position, 2, argument);
    depuis = position + argument.size();
  }
  return ATexte;
}

bool EstSource(const std::vector<uint32_t>& ASources, uint32_t AEtablissement) {
  return std::find(ASources.begin(), ASources.end(), AEtablissement) != ASources.end();
}

// The records of ATable, in creation order, whose establishment AEtablissement(record) names is a source.
template <class T, class F>
TCardinalDynArray DesSources(T& ATable, const std::vector<uint32_t>& ASources, F AEtablissement) {
  // The numbers are gathered completely before the caller makes its first change. The steps move
  // or delete records while they loop, which would otherwise alter the index being walked.
  TCardinalDynArray numeros;
  for (uint32_t numero : ATable.IndexCreation()->NumerosArticles())
    if (EstSource(ASources, AEtablissement(ATable.Get(numero)))) numeros.push_back(numero);
  return numeros;
}

// A base establishment holds no name itself; it points to an establishment record that does. A
// break at either link gives an empty name.
std::string NomEtablissement(TBaseXiZYV& ABase, uint32_t AEtablissementBase) {
  if (!ABase.FEtablissementBase->Existe(AEtablissementBase)) return {};
  const uint32_t etablissement = ABase.FEtablissementBase->Get(AEtablissementBase).NumeroEtablissement;
  return ABase.FEtablissement->Existe(etablissement) ? ABase.FEtablissement->Get(etablissement).Nom : std::string();
}

template <class I>
IPtr<I> Service(TListeProxiesServicesInvocables* AListe) {
  // Called at the head of a step, outside `Appel`, a missing service throws out of the whole
  // transfer and the steps already done stay done. Called inside an `Appel` lambda, it only makes
  // that one call fail.
  IPtr<I> service = ServiceDeListe<I>(AListe);
  if (!service) throw Exception("Service absent de la liste des proxies");
  return service;
}

// Holds references only, so the base, the source list and the report must outlive it. The steps
// share nothing else except the list of kept establishments, passed as an argument.
struct TTransfert {
  TBaseXiZYV& B;
  TListeProxiesServicesInvocables* L;
  uint32_t Cible;
  const std::vector<uint32_t>& Sources;
  TRapportTransfert& Rapport;

  void Divisions() {
    IPtr<IServiceDivisionGEP> service = Service<IServiceDivisionGEP>(L);
    TCardinalDynArray refus;
    // A division is first offered to the target, and only the refused ones are deleted, together,
    // once the loop is over. No line goes into the report for them.
    for (uint32_t n : DesSources(*B.FDivisionGEP, Sources, [](const auto& a) { return a.NumeroEtablissementBase; }))
      if (!Appel([&] { service->ModifierEtablissementBase(n, Cible); })) refus.push_back(n);
    if (!refus.empty()) Appel([&] { return service->SupprimerTableau(refus, O::OOT_ContinuerSiErreur); });
  }
  void Groupes() {
    IPtr<IServiceGroupeGEP> service = Service<IServiceGroupeGEP>(L);
    TCardinalDynArray refus;
    for (uint32_t n : DesSources(*B.FGroupeGEP, Sources, [](const auto& a) { return a.NumeroEtablissementBase; }))
      if (!Appel([&] { service->ModifierEtablissementBase(n, Cible); })) refus.push_back(n);
    if (!refus.empty()) Appel([&] { return service->SupprimerTableau(refus, O::OOT_ContinuerSiErreur); });
  }
  // Subjects are renumbered from 1001 in a base built from national files of import versions 4 to 7.
  bool RenumeroterMatieres() {
    // Reads the establishment that is main at this moment. That is still the one from before the
    // transfer, since ranks change only in `Etablissements`, which runs later.
    const uint32_t principal = B.FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Principal);
    if (!B.FEtablissementBase->Existe(principal) ||
        B.FEtablissementBase->Get(principal).OrigineConstruction != TypeOrigineConstruction::OC_GEP)
      return false;
    const auto version = static_cast<uint32_t>(BlocParametresDeClasse<TParametresGEP>(&B)->VersionImportGEP());
    return version >= 4 && version <= 7;
  }
  void Matieres() {
    IPtr<IServiceMatiereGEP> service = Service<IServiceMatiereGEP>(L);
    const bool renumeroter = RenumeroterMatieres();
    // Incremented before use, so three subjects receive 1001, 1002 and 1003. The counter advances
    // for each source subject, even when its renumbering or its move is refused.
    uint32_t compteur = 1000;
    TCardinalDynArray supprimees;
    for (uint32_t n : DesSources(*B.FMatiereGEP, Sources, [](const auto& a) { return a.NumeroEtablissementBase; })) {
      if (renumeroter) {
        ++compteur;
        Appel([&] { service->ModifierMatricule(n, std::to_string(compteur)); });
      }
      if (Appel([&] { service->ModifierEtablissementBase(n, Cible); })) continue;
      // Looks for the target's subject of the same code after a refused move. If subject 12 is
      // refused and the target has subject 5 with that code, the links of 12 go to 5 and 12 is
      // then deleted. The test against `n` keeps a record from being taken as its own twin.
      const uint32_t jumelle = B.FMatiereGEP->NumeroArticleDEtablissementBaseEtCode(Cible, B.FMatiereGEP->Get(n).Code);
      if (jumelle != 0 && jumelle != n) {
        // The links to pupils, MEF and services are moved before the deletion below, so that they
        // name the twin and not a record about to go. Each list is a local copy, which stays
        // stable while the call changes the very field it was selected by.
        const TCardinalDynArray eleves = B.FRelationMatiereEleveGEP->NumerosArticlesDeMatiereGEPNumero(n);
        if (!eleves.empty())
          Appel([&] {
            return Service<IServiceRelationMatiereEleveGEP>(L)->ModifierMatiereGEPTableau(eleves, jumelle,
                                                                                          O::OOT_ContinuerSiErreur);
          });
        const TCardinalDynArray mefs = B.FRelationMatiereMEFGEP->NumerosArticlesDeMatiereNumero(n);
        if (!mefs.empty())
          Appel([&] {
            return Service<IServiceRelationMatiereMEFGEP>(L)->ModifierMatiereTableau(mefs, jumelle,
                                                                                     O::OOT_ContinuerSiErreur);
          });
        const TCardinalDynArray services = B.FServiceGEP->NumerosArticlesDeMatiereNumero(n);
        if (!services.empty())
          Appel([&] {
            return Service<IServiceServiceGEP>(L)->ModifierMatiereGEPTableau(services, jumelle,
                                                                             O::OOT_ContinuerSiErreur);
          });
      }
      // Reached with or without a twin: a refused subject that has none is deleted too, its links
      // left as they were.
      supprimees.push_back(n);
    }
    if (!supprimees.empty())
      Appel([&] { return service->SupprimerTableau(supprimees, true, O::OOT_ContinuerSiErreur); });
  }
  void Professeurs() {
    IPtr<IServiceProfesseurGEP> service = Service<IServiceProfesseurGEP>(L);
    TCardinalDynArray supprimes;
    for (uint32_t n : DesSources(*B.FProfesseurGEP, Sources, [](const auto& a) { return a.NumeroEtablissementBase; })) {
      if (Appel([&] { service->ModifierEtablissementBase(n, Cible); })) continue;
      // Same scheme as `Matieres`, with the individual number as the key. What is relinked here is
      // the main teacher of divisions and the teacher of services.
      const uint32_t jumeau =
          B.FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(Cible, B.FProfesseurGEP->Get(n).NumeroIndividu);
      if (jumeau != 0 && jumeau != n) {
        const TCardinalDynArray divisions = B.FDivisionGEP->NumerosArticlesDeProfPrincipalNumero(n);
        if (!divisions.empty())
          Appel([&] {
            return Service<IServiceDivisionGEP>(L)->ModifierProfesseurGEPTableau(divisions, jumeau,
                                                                                 O::OOT_ContinuerSiErreur);
          });
        // `Services` deletes the services of the source establishments just after this step. The
        // relinking therefore matters for services recorded under another establishment that still
        // name this teacher.
        const TCardinalDynArray services = B.FServiceGEP->NumerosArticlesDeProfesseurNumero(n);
        if (!services.empty())
          Appel([&] {
            return Service<IServiceServiceGEP>(L)->ModifierProfesseurGEPTableau(services, jumeau,
                                                                                O::OOT_ContinuerSiErreur);
          });
      }
      supprimes.push_back(n);
    }
    if (!supprimes.empty()) Appel([&] { return service->SupprimerTableau(supprimes, true, O::OOT_ContinuerSiErreur); });
  }
  // No move is tried here. It runs after the subjects and teachers, whose steps still look up
  // services by the record being replaced.
  void Services() {
    IPtr<IServiceServiceGEP> service = Service<IServiceServiceGEP>(L);
    for (uint32_t n : DesSources(*B.FServiceGEP, Sources, [](const auto& a) { return a.NumeroEtablissement; }))
      Appel([&] { service->Supprimer(n); });
  }
  // The classes and the pupils: a refusal keeps that establishment (ARetenus) and is reported.
  void Classes(std::vector<uint32_t>& ARetenus) {
    IPtr<IServiceClasse> service = Service<IServiceClasse>(L);
    for (uint32_t n : DesSources(*B.FClasse, Sources, [](const auto& a) { return a.NumeroEtablissement; })) {
      // Read before the move, while the field still names the establishment to keep in case of
      // refusal.
      const uint32_t source = B.FClasse->Get(n).NumeroEtablissement;
      if (Appel([&] { service->ModifierEtablissement(n, Cible); })) continue;
      // The same establishment may be added several times, once per refused class. That is
      // harmless because the list is only searched, never counted.
      ARetenus.push_back(source);
      Rapport.Echecs.push_back("Classe " + std::string(B.FClasse->Get(n).Nom) + " : établissement conservé");
    }
  }
  // Works on the pupil's default establishment and adds to the same list as `Classes`, so a single
  // refused pupil is enough to keep a source.
  void Eleves(std::vector<uint32_t>& ARetenus) {
    IPtr<IServiceEleve> service = Service<IServiceEleve>(L);
    for (uint32_t n : DesSources(*B.FEleve, Sources, [](const auto& a) { return a.NumeroDefautEtablissement; })) {
      const uint32_t source = B.FEleve->Get(n).NumeroDefautEtablissement;
      if (Appel([&] { service->ModifierNumeroDefautEtablissement(n, Cible); })) continue;
      ARetenus.push_back(source);
      Rapport.Echecs.push_back("Élève " + std::string(B.FEleve->Get(n).Nom) + " : établissement conservé");
    }
  }
  void Etablissements(const std::vector<uint32_t>& ARetenus) {
    IPtr<IServiceEtablissementBase> service = Service<IServiceEtablissementBase>(L);
    bool rangsEchanges = false;
    for (uint32_t source : Sources) {
      // This test comes before the rank exchange, so a main establishment that has to stay also
      // keeps its main rank.
      if (!B.FEtablissementBase->Existe(source) || EstSource(ARetenus, source)) continue;
      // A copy, because the calls below change the rank and then delete the record, while its date
      // is still needed in between.
      const TypeEtablissementBase article = B.FEtablissementBase->Get(source);
      if (!rangsEchanges && article.Rang == R::Et_Principal) {
        rangsEchanges = true;
        // The old main gives up its rank first, so that the target does not receive the main rank
        // while another record still holds it. The flag limits this exchange to one source.
        Appel([&] { return service->ModifierRang(source, R::Et_Transitoire); });
        Appel([&] { return service->ModifierRang(Cible, R::Et_Principal); });
        // The date is carried over only when the target has none (0); a date of its own is kept.
        if (B.FEtablissementBase->Existe(Cible) && B.FEtablissementBase->Get(Cible).DateFichiersSconet == 0)
          Appel([&] { return service->ModifierDateFichiersSconet(Cible, article.DateFichiersSconet); });
      }
      Appel([&] { return service->Supprimer(source); });
    }
  }
};

}  // namespace

std::string LibelleEtablissementBase(TBaseXiZYV& ABase, uint32_t ANumeroEtablissementBase) {
  // Empty means that no label can be built, and `ChoisirEtablissementConserve` relies on it to
  // detect a missing establishment. A missing type alone does not empty the label: it then starts
  // with the blank that follows the type.
  if (ANumeroEtablissementBase == 0 || !ABase.FEtablissementBase->Existe(ANumeroEtablissementBase)) return {};
  const uint32_t numero = ABase.FEtablissementBase->Get(ANumeroEtablissementBase).NumeroEtablissement;
  if (!ABase.FEtablissement->Existe(numero)) return {};
  const TypeEtablissement& etablissement = ABase.FEtablissement->Get(numero);
  std::string genre;
  if (ABase.FGenreEtablissement->Existe(etablissement.NumeroGenreEtablissement))
    genre = ABase.FGenreEtablissement->Get(etablissement.NumeroGenreEtablissement).Libelle;
  return Formater("%s %s - %s", {genre, etablissement.Nom, etablissement.NumeroRNE});
}

bool ChoisirEtablissementConserve(TBaseXiZYV& ABase, const TQuestionsTransfert& AQuestions, uint32_t& ACible,
                                  std::vector<uint32_t>& ASources) {
  const uint32_t principal = ABase.FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Principal);
  const uint32_t secondaire = ABase.FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Secondaire);
  const std::string libelle1 = LibelleEtablissementBase(ABase, principal);
  const std::string libelle2 = LibelleEtablissementBase(ABase, secondaire);
  // One test covers a rank nobody holds, a broken link to the establishment record and a question
  // left unset; calling an empty `std::function` would throw. On each false return, `ACible` and
  // `ASources` are untouched.
  if (libelle1.empty() || libelle2.empty() || !AQuestions.Choisir) return false;
  const std::string message = TexteTraduit("WinTransfertEtablissementConserverMessage") + "\r\n\r\n" +
                              TexteTraduit("WinTransfertEtablissementConserverMessage2");
  // The main establishment is the first box and is proposed as the one to keep. If the answer sets
  // this to false, the secondary becomes the target and the main the source.
  bool premier = true;
  if (!AQuestions.Choisir(message, libelle1, libelle2, premier)) return false;
  ACible = premier ? principal : secondaire;
  // Added to the list without clearing it, so the caller passes an empty vector.
  ASources.push_back(premier ? secondaire : principal);
  return true;
}

bool ExecuterTransfertEtablissement(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe, uint32_t ACible,
                                    const std::vector<uint32_t>& ASources, TRapportTransfert& ARapport) {
  TTransfert transfert{ABase, AListe, ACible, ASources, ARapport};
  // Filled by `Classes` and `Eleves`, read by `Etablissements`: those two must run before it, or a
  // source still in use would be deleted.
  std::vector<uint32_t> retenus;
  transfert.Divisions();
  transfert.Groupes();
  transfert.Matieres();
  transfert.Professeurs();
  transfert.Services();
  transfert.Classes(retenus);
  transfert.Eleves(retenus);
  transfert.Etablissements(retenus);
  // The report is not cleared at the start, so the caller must pass an empty one: a line already
  // there would make the result false. Only classes and pupils add lines, so other refused calls
  // do not change the answer.
  return ARapport.Echecs.empty();
}

bool TransfererEtablissement(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe,
                             const TQuestionsTransfert& AQuestions, uint32_t ACible,
                             const std::vector<uint32_t>& ASources, TRapportTransfert& ARapport) {
  // The emptiness test also protects `front()` below. The message names the first source only,
  // although all of them are transferred.
  if (ASources.empty() || !AQuestions.Confirmer) return false;
  const std::string message = Formater(TexteTraduit("WinTransfertEtablissementConfirmer"),
                                       {NomEtablissement(ABase, ASources.front()), NomEtablissement(ABase, ACible)});
  if (!AQuestions.Confirmer(message)) return false;
  return ExecuterTransfertEtablissement(ABase, AListe, ACible, ASources, ARapport);
}

}  // namespace nv
