// The first steps of the GEP import into the timetable.
#include "exchange/gep/import_gep.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/occupation.h"
#include "engine/domain/professeurs.h"
#include "engine/domain/tri_listes.h"
#include "engine/placement/marques_modification_ressources.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/poids_cours.h"
#include "exchange/gep/modele_gep.h"
#include "kernel/net_donnees.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"
#include "net/services/aides_imports.h"

namespace nv {
namespace {
namespace import_gep_detail {

using O = TypeOrigineCreationAlternance;
using F = TypeFrequencePlace;

// A teacher's name, as the table holds it.
constexpr size_t LongueurNomProfesseur = 30;

// Gives 0 when the base holds no year parameters. ImporterAlternancesGEP then works with a
// numerator of 0 for the weekly alternation and (0 + 1) / 2 = 0 for the fortnightly one.
uint32_t NombreSemainesAnnee(TBaseXiZYV& ABase) {
  const TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(&ABase);
  return annee ? annee->NombreSemaines() : 0;
}

// Both bounds are included: weeks 1 to 52, whatever number of weeks the year's parameters hold.
// The alternations of a predefined origin receive this domain, the user's ones an empty domain.
TypeDomaineHebdomadaire ToutesSemaines() {
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 52);
  return semaines.EnDomaineHebdomadaire();
}

// The number of the new alternation is dropped here, since later code finds an alternation again
// by its origin or its code. A caller must test for duplicates itself before calling.
void CreerAlternance(TBaseXiZYV& ABase, O AOrigine, const std::string& ACode, uint32_t ANumerateur,
                     TypeChoixFrequencePlace AFrequences, const TypeDomaineHebdomadaire& ADomaine) {
  AppelGarde<IServiceAlternance>(ABase, [&](IServiceAlternance& S) {
    uint32_t cree = 0;
    S.Creer(AOrigine, ACode, ANumerateur, AFrequences, ADomaine, cree);
  });
}

// A flag no service writes, set on the table itself: through the table's network side on a stored base,
// so that it is journalled and notified as any change.
template <class T, class R>
void ModifierSurLaTable(T& ATable, uint32_t ANumero, R& ARecord) {
  if (IPtr<IPersistanceXi> persistance = Supports<IPersistanceXi>(ATable.GetPersistance()))
    persistance->NetModifierArticle(ANumero, &ARecord);
  else
    ATable.ModifierArticle(ANumero, ARecord);
}

// A teacher of the record's fields through the service: its number, 0 when refused.
uint32_t CreerProfesseur(TBaseXiZYV& ABase, const TypeProfesseur& AProfesseur) {
  return AppelGardeCreation<IServiceProfesseur>(ABase, *ABase.FProfesseur, [&](IServiceProfesseur& S, uint32_t& ACree) {
    ACree = CreerProfesseurViaService(S, AProfesseur);
  });
}

// Whether a teacher of this name and first name exists under another individual number than the GEP
// teacher's (a homonym, which a numbered name sets apart).
bool HomonymeAutreIndividu(TBaseXiZYV& ABase, const TypeProfesseur& AProfesseur) {
  uint32_t existant = 0;
  // Without an individual number on the GEP side nothing can show that the two teachers differ, so
  // the answer is false and the numbering of names does not start.
  if (AProfesseur.NumeroIndividu.VersChaine().empty() ||
      !TProfesseur::ProfesseurDeNomPrenomExiste(ABase, AProfesseur.Nom, AProfesseur.Prenom, existant))
    return false;
  // The number in existant is meaningful here because the lookup above has just succeeded; the
  // early return covers the other case.
  return !ABase.FProfesseur->Get(existant).NumeroIndividu.EgalChaine(AProfesseur.NumeroIndividu.VersChaine());
}

// The teacher created under the GEP name, else, for a homonym of another individual, under the next
// numbered name: a cut name (30 characters) takes the number on its last three characters, the digits
// that the number needs, up to 999; another name takes the number after it, as long as it fits. The
// numbering stops at a refusal that is not the homonym's.
uint32_t CreerProfesseurNomUnique(TBaseXiZYV& ABase, TypeProfesseur& AProfesseur) {
  // The name as read is tried first, so that a teacher without homonym keeps it unchanged.
  if (const uint32_t cree = CreerProfesseur(ABase, AProfesseur)) return cree;
  const std::string lu = AProfesseur.Nom.VersChaine();
  const bool coupe = lu.size() >= LongueurNomProfesseur;  // the GEP name fills the field
  // The homonym test looks at the name tried last, since AProfesseur.Nom is replaced on each pass.
  // A numbered name refused for another reason than a homonym of another individual therefore ends
  // the loop instead of running through up to 999 numbers.
  for (uint32_t i = 1; i <= 999 && HomonymeAutreIndividu(ABase, AProfesseur); ++i) {
    // Each pass starts again from the name as read, so digits never pile up: after "MARTIN1" comes
    // "MARTIN2", not "MARTIN12".
    std::string nom = lu;
    if (coupe) {
      // Room for three digits and the closing zero, which the bound of 999 on i guarantees to be
      // enough.
      char chiffres[4];
      std::snprintf(chiffres, sizeof chiffres, "%03u", static_cast<unsigned>(i));
      // The number is padded to three digits and copied from the right. With i = 7 ("007") the
      // 30th character alone becomes 7; with i = 12 ("012") characters 29 and 30 become 1 and 2;
      // with i = 120 the last three are replaced. As few letters as possible are lost.
      nom[LongueurNomProfesseur - 1] = chiffres[2];
      if (i > 9) nom[LongueurNomProfesseur - 2] = chiffres[1];
      if (i > 99) nom[LongueurNomProfesseur - 3] = chiffres[0];
    } else {
      // A 29-character name can take 1 to 9; with 10 it would reach 31 characters, more than the
      // field holds, and the search stops there.
      nom += std::to_string(i);
      if (nom.size() > LongueurNomProfesseur) break;
    }
    // The caller's record is changed: it keeps the last name tried, even when no teacher could be
    // created.
    AProfesseur.Nom = nom;
    if (const uint32_t cree = CreerProfesseur(ABase, AProfesseur)) return cree;
  }
  return 0;
}

// The discipline of the GEP discipline of the first GEP service of the GEP subject that has one; 0 when
// none.
uint32_t DisciplineDesServicesGEP(TBaseXiZYV& ABase, uint32_t AMatiereGEP) {
  // Either table may be absent from the base; the subject is then created without discipline.
  if (!ABase.FServiceGEP || !ABase.FDiscipline) return 0;
  for (uint32_t s : ABase.FServiceGEP->NumerosArticles()) {
    const TypeServiceGEP service = ABase.FServiceGEP->Get(s);
    if (service.NumeroMatiere != AMatiereGEP || !service.NumeroDiscipline) continue;
    const TCardinalDynArray d = ABase.FDiscipline->NumerosArticlesDeDisciplineGEPNumero(service.NumeroDiscipline);
    // The first service that names a discipline decides. When its GEP discipline has no imported
    // discipline, the result is 0 and later services are not consulted. ImporterDisciplinesGEP
    // must have run before, as it makes the disciplines searched here.
    return d.empty() ? 0 : d.front();
  }
  return 0;
}

// The teacher linked to a GEP teacher, 0 when none.
uint32_t ProfesseurLie(TBaseXiZYV& ABase, uint32_t AProfesseurGEP) {
  // A GEP number of 0 means no teacher, for instance a division without main teacher or a service
  // without teacher, so callers need not test it.
  if (!AProfesseurGEP || !ABase.FRelationProfesseurProfesseurGEP) return 0;
  const TCardinalDynArray profs =
      ABase.FRelationProfesseurProfesseurGEP->NumerosProfesseursDeProfesseurGEPNumero(AProfesseurGEP);
  return profs.empty() ? 0 : profs.front();
}

// A pupils' processing under way: importing, updating, a supplementary base or the synchronisation.
bool TraitementEleves() { return (ModesTraitementGEP() & 0xF0) != 0; }

}  // namespace import_gep_detail
}  // namespace

namespace ig = import_gep_detail;

// Copies the yearly number of weeks from the GEP constants into the year's parameters. It runs
// before ImporterAlternancesGEP, which reads that number back to bound and compute its numerators.
void ImporterConstantesGEP(TBaseXiZYV& ABase) {
  TXiConstanteGEP* constantes = ABase.FConstanteGEP;
  if (!constantes || constantes->NombreArticles() == 0) return;
  // The first record of the table is the one that counts; the check above ensures that it exists.
  const uint32_t semaines = constantes->Get(constantes->NumerosArticles()[0]).NombreSemainesAnnuelles;
  // A count of 0 is taken as not filled in, and the year keeps its present number of weeks.
  if (semaines == 0) return;
  using S = IServiceParametresAnnee;
  AppelGarde<S>(ABase, [&](S& A) { A.ModifierNombreSemaines(semaines); });
  // The value is read back from the year's parameters, not from the local variable, so the test
  // bears on what the base really holds after the service call. A year of 37 weeks is brought to
  // 36; other values stay.
  if (ig::NombreSemainesAnnee(ABase) == 37) AppelGarde<S>(ABase, [&](S& A) { A.ModifierNombreSemaines(36); });
}

// Works in three steps: the empty alternation is ensured, the GEP alternations are created with an
// origin deduced from their code, then the weekly and fortnightly ones are added if GEP did not
// supply them. Existing alternations are tested before each creation, so a second run does not
// create them twice.
void ImporterAlternancesGEP(TBaseXiZYV& ABase) {
  TXiAlternance* alternances = ABase.FAlternance;
  TXiAlternanceGEP* alternancesGEP = ABase.FAlternanceGEP;
  if (!alternances || !alternancesGEP) return;
  using O = ig::O;
  using F = ig::F;
  if (!alternances->NumeroParOrigineCreation(O::OCA_Vide))
    ig::CreerAlternance(ABase, O::OCA_Vide, std::string(), 0, TypeChoixFrequencePlace{F::H}, TypeDomaineHebdomadaire{});
  // Read once here, after ImporterConstantesGEP has had its chance to change it.
  const uint32_t semaines = ig::NombreSemainesAnnee(ABase);
  struct TGenre {
    const char* Cle;
    O Origine;
    TypeChoixFrequencePlace Frequences;
  };
  // Links a translated code to its predefined origin and to the frequencies it allows. The codes
  // go through TexteTraduit, so recognising a GEP alternation depends on the language of the texts
  // in use.
  const TGenre genres[] = {
      {"ZyvDeGepAlternanceH", O::OCA_Pre_H, TypeChoixFrequencePlace{F::H}},
      {"ZyvDeGepAlternanceQ", O::OCA_Pre_Q, TypeChoixFrequencePlace{F::QZ1, F::QZ2}},
      {"ZyvDeGepAlternanceQ1", O::OCA_Pre_Q1, TypeChoixFrequencePlace{F::QZ1}},
      {"ZyvDeGepAlternanceQ2", O::OCA_Pre_Q2, TypeChoixFrequencePlace{F::QZ2}},
  };
  for (uint32_t n : alternancesGEP->NumerosArticles()) {
    const TypeAlternanceGEP gep = alternancesGEP->Get(n);
    const std::string code = gep.Code.VersChaine();
    // A code that matches no predefined text stays a user alternation with the H frequency.
    O origine = O::OCA_Utilisateur;
    TypeChoixFrequencePlace frequences{F::H};
    // An empty translation is passed over, otherwise a GEP alternation with an empty code would be
    // taken for a predefined one.
    for (const TGenre& genre : genres)
      if (const std::string texte = TexteTraduit(genre.Cle); !texte.empty() && code == texte) {
        origine = genre.Origine;
        frequences = genre.Frequences;
        break;
      }
    uint32_t numerateur = gep.Numerateur;
    // A weekly alternation cannot count more weeks than the year: a GEP numerator of 40 becomes 36
    // in a year of 36 weeks. The other origins keep the numerator read.
    if (origine == O::OCA_Pre_H && numerateur > semaines) numerateur = semaines;
    const auto rang = static_cast<uint32_t>(origine);
    // An origin of rank 1 to 13 may exist once, so a second GEP alternation with the same origin
    // is skipped even if its code differs. Outside that range the code alone, tested next, tells a
    // duplicate.
    if (rang >= 1 && rang <= 13 && alternances->NumeroParOrigineCreation(origine)) continue;
    if (alternances->NumeroParCode(gep.Code)) continue;
    ig::CreerAlternance(ABase, origine, code, numerateur, frequences,
                        origine == O::OCA_Utilisateur ? TypeDomaineHebdomadaire{} : ig::ToutesSemaines());
  }
  // ImporterCoursGEP looks up this alternation by its origin to set it on the courses, so it must
  // exist even when GEP has none with the expected code.
  if (!alternances->NumeroParOrigineCreation(O::OCA_Pre_H))
    ig::CreerAlternance(ABase, O::OCA_Pre_H, TexteTraduit("ZyvDeGepAlternanceH"), semaines,
                        TypeChoixFrequencePlace{F::H}, ig::ToutesSemaines());
  // The division rounds up: 36 weeks give 18, and 35 weeks give 18 too.
  if (!alternances->NumeroParOrigineCreation(O::OCA_Pre_Q))
    ig::CreerAlternance(ABase, O::OCA_Pre_Q, TexteTraduit("ZyvDeGepAlternanceQ"), (semaines + 1) / 2,
                        TypeChoixFrequencePlace{F::QZ1, F::QZ2}, ig::ToutesSemaines());
  // Called last, once the alternations read from GEP and the two added ones are in the table.
  CorrespondancesAlternances(ABase);
}

// Creates a room for each GEP room that has none yet, altering the name if it is taken, and
// returns the GEP names for which no candidate could be created.
std::vector<std::string> ImporterSallesGEP(TBaseXiZYV& ABase) {
  std::vector<std::string> nonImportees;
  TXiSalle* salles = ABase.FSalle;
  TXiSalleGEP* sallesGEP = ABase.FSalleGEP;
  if (!salles || !sallesGEP) return nonImportees;
  for (uint32_t n : sallesGEP->NumerosArticles()) {
    // A GEP room imported already keeps its room.
    if (!salles->NumerosArticlesDeSalleGEPNumero(n).empty()) continue;
    const std::string nomGEP = sallesGEP->Get(n).Nom.VersChaine();
    TypeSalle salle;
    salles->InitialiserArticle(salle);
    salle.NumeroSalleGEP = n;
    // The room's name is cut to 14 characters; the full GEP name is kept apart for the list and
    // the message of rooms not imported.
    std::string nom = nomGEP.size() >= 14 ? nomGEP.substr(0, 14) : nomGEP;
    // Position of the character that varies, 13 at most. "GYM" gives k = 3 and the candidates
    // "GY2", "GY3" and so on; a name of 14 characters varies on its 13th and keeps its 14th.
    const size_t k = std::min<size_t>(nom.size(), 13);
    uint32_t creee = 0;
    // The candidates: the name as read, then its character k (1-based) replaced by "2" to "~".
    for (char suivant = '1'; !creee; ++suivant) {
      if (suivant > '1') {
        // With an empty name k is 0 and there is no character to replace: stopping here also
        // avoids an index of -1.
        if (suivant > '~' || k == 0) break;
        nom[k - 1] = suivant;
      }
      if (salles->NumeroArticleDeNom(nom)) continue;
      salle.Nom = nom;
      creee = AppelGardeCreation<IServiceSalle>(
          ABase, *salles, [&](IServiceSalle& S, uint32_t& ACree) { S.CreerSurModele(salle, ACree); });
    }
    if (!creee) {
      nonImportees.push_back(nomGEP);
      if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) {
        std::string message = MsgSalleGEPNonImportee;
        // The message text must contain "%s": std::string::replace throws std::out_of_range when
        // find returns npos. A translation of this text has to keep the marker.
        message.replace(message.find("%s"), 2, nomGEP);
        journaux->AjouterEvenement("GEP", PrioriteAvertissement, "Import GEP", message, 1);
      }
      // The GEP room is neither linked nor marked as processed, so a later import tries it again.
      continue;
    }
    // The record is read back rather than reusing the model, because the whole record is written:
    // fields the service may have set on creation are thus kept.
    TypeSalle lue = salles->Get(creee);
    lue.EstExtraite = true;
    // The room already exists at this point, so a failure to set the flag must not stop the loop
    // or prevent the GEP room from being marked as processed.
    try {
      ig::ModifierSurLaTable(*salles, creee, lue);
    } catch (const Exception&) {
      // The room stays unmarked.
    }
    AppelGarde<IServiceSalleGEP>(ABase, [&](IServiceSalleGEP& S) { S.ModifierTraite(n, true); });
  }
  return nonImportees;
}

// Creates the disciplines that later steps find through their GEP number: DisciplineDesServicesGEP
// for the subjects and ImporterProfesseursGEP for the teachers. It must therefore precede both.
void ImporterDisciplinesGEP(TBaseXiZYV& ABase) {
  TXiDiscipline* disciplines = ABase.FDiscipline;
  TXiDisciplineGEP* disciplinesGEP = ABase.FDisciplineGEP;
  if (!disciplines || !disciplinesGEP) return;
  for (uint32_t n : disciplinesGEP->NumerosArticles()) {
    if (!disciplines->NumerosArticlesDeDisciplineGEPNumero(n).empty()) continue;
    // A GEP discipline that no GEP teacher has is left out, and a base without GEP teachers' table
    // gets no discipline at all.
    if (!ABase.FProfesseurGEP || ABase.FProfesseurGEP->NumerosArticlesDeDisciplineNumero(n).empty()) continue;
    const TypeDisciplineGEP gep = disciplinesGEP->Get(n);
    TypeDiscipline d{};
    d.NumeroDisciplineGEP = n;
    d.Nom = gep.Nom.VersChaine();
    d.Libelle = gep.Libelle.VersChaine();
    AppelGarde<IServiceDiscipline>(ABase, [&](IServiceDiscipline& S) {
      uint32_t cree = 0;
      return S.CreerSurModele(d, cree);
    });
  }
}

// Finds or creates a subject for each GEP subject of the current establishment, then links the
// two. ImporterCoursGEP goes through that link to give a course its subject. When AMatieresCreees
// is given, it receives the subjects really created, not those reused.
void ImporterMatieresGEP(TBaseXiZYV& ABase, TCardinalDynArray* AMatieresCreees) {
  TXiMatiere* matieres = ABase.FMatiere;
  TXiMatiereGEP* matieresGEP = ABase.FMatiereGEP;
  TXiRelationMatiereMatiereGEP* relations = ABase.FRelationMatiereMatiereGEP;
  if (!matieres || !matieresGEP || !relations) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  using R = IServiceRelationMatiereMatiereGEP;
  for (uint32_t n : matieresGEP->NumerosArticles()) {
    const TypeMatiereGEP gep = matieresGEP->Get(n);
    if (gep.NumeroEtablissementBase != etablissement) continue;
    TypeMatiere m{};
    matieres->InitialiserArticle(m);
    // The short label comes first, and the long one replaces it when it is empty. The label chosen
    // also serves to search for an existing subject below.
    m.Libelle = gep.Libelle.VersChaine().empty() ? gep.LibelleLong.VersChaine() : gep.Libelle.VersChaine();
    m.Code = gep.Code.VersChaine();
    // Three equal components, hence a light grey, the same for all subjects created here.
    m.CouleurMatiere = 0xC0C0C0;
    m.EstExtraite = true;
    m.NumeroDiscipline = ig::DisciplineDesServicesGEP(ABase, n);
    uint32_t matiere = 0;
    // The search by code and label moves the table's current article. It is saved and restored
    // around the search, and the number found has to be read before the restoration.
    matieres->SauverCourant();
    if (AccederMatiereParCodeEtLibelle(ABase, m.Code, m.Libelle)) matiere = matieres->NumArticleCourant();
    matieres->RestaurerCourant();
    // A subject with the same code and label is reused as it is: the colour, discipline and flag
    // prepared above apply to a new subject alone.
    if (!matiere) {
      matiere = AppelGardeCreation<IServiceMatiere>(
          ABase, *matieres, [&](IServiceMatiere& S, uint32_t& ACree) { S.CreerSurModele(m, ACree); });
      if (matiere && AMatieresCreees) AMatieresCreees->push_back(matiere);
    }
    // A refused subject gets no link, and its GEP subject is not marked as processed.
    if (!matiere) continue;
    if (!relations->NumeroArticleDeMatiereEtMatiereGEP(matiere, n)) {
      // The subject's link to another GEP subject of the establishment gives way.
      for (uint32_t r : relations->NumerosArticlesDeMatiereNumero(matiere))
        if (const uint32_t autre = relations->Get(r).NumeroMatiereGEP;
            autre != n && matieresGEP->Existe(autre) &&
            matieresGEP->Get(autre).NumeroEtablissementBase == etablissement)
          AppelGarde<R>(ABase, [&](R& S) { S.Supprimer(r); });
      // Made after the links to other GEP subjects of this establishment are removed. Links to GEP
      // subjects of other establishments stay, so one subject can serve several of them.
      AppelGarde<R>(ABase, [&](R& S) {
        uint32_t cree = 0;
        S.Creer(matiere, n, gep.Code.VersChaine(), gep.Matricule.VersChaine(), cree);
      });
    }
    AppelGarde<IServiceMatiereGEP>(ABase, [&](IServiceMatiereGEP& S) { S.ModifierTraite(n, true); });
  }
}

// Creates the teachers of the current establishment that are not linked yet, with their link,
// levels and subjects, and returns "name first name" for those that could not be created. It comes
// before the classes and courses, which find their teachers through the link made here.
std::vector<std::string> ImporterProfesseursGEP(TBaseXiZYV& ABase, const TTablesTemporairesGEP* ATables) {
  std::vector<std::string> nonImportes;
  TXiProfesseur* professeurs = ABase.FProfesseur;
  TXiProfesseurGEP* professeursGEP = ABase.FProfesseurGEP;
  if (!professeurs || !professeursGEP) return nonImportes;
  TCardinalDynArray traites;
  for (uint32_t n : professeursGEP->NumerosArticlesDEtablissementBaseNumero(NumeroEtablissementCourant(ABase))) {
    // A GEP teacher imported already keeps its teacher.
    if (ig::ProfesseurLie(ABase, n)) continue;
    const TypeProfesseurGEP gep = professeursGEP->Get(n);
    TypeProfesseur p{};
    professeurs->InitialiserArticle(p);
    p.Nom = gep.Nom.VersChaine();
    p.Prenom = gep.Prenom.VersChaine();
    p.AbreviationNom = gep.Abreviation.VersChaine();
    p.NumeroIndividu = gep.NumeroIndividu.VersChaine();
    p.EstExtrait = true;
    p.NumeroDiscipline = 0;
    // The discipline stays at 0 when the GEP teacher has none or when it was not imported.
    if (gep.NumeroDiscipline && ABase.FDiscipline)
      if (const TCardinalDynArray d = ABase.FDiscipline->NumerosArticlesDeDisciplineGEPNumero(gep.NumeroDiscipline);
          !d.empty())
        p.NumeroDiscipline = d.front();
    // The title is read from the current article of the GEP table, which must first be moved to
    // this teacher. The position is put back afterwards, so the caller's place in the table is not
    // lost.
    professeursGEP->SauverCourant();
    if (professeursGEP->AccederParNumero(n)) p.NumeroCivilite = AccederCiviliteDuProfesseurGEPCourant(ABase);
    professeursGEP->RestaurerCourant();
    // May replace p.Nom with a numbered name, which is why the list of failures takes its name
    // from the GEP record.
    const uint32_t cree = ig::CreerProfesseurNomUnique(ABase, p);
    if (!cree) {
      nonImportes.push_back(gep.Nom.VersChaine() + " " + gep.Prenom.VersChaine());
      continue;
    }
    // This link is what ProfesseurLie reads: without it a later import would try to create the
    // teacher again, and the classes and courses would not find it.
    AppelGarde<IServiceRelationProfesseurProfesseurGEP>(ABase, [&](IServiceRelationProfesseurProfesseurGEP& S) {
      uint32_t relation = 0;
      S.Creer(cree, n, gep.NumeroIndividu.VersChaine(), relation);
    });
    // The temporary tables are optional; without them the teacher keeps what the GEP record gave.
    if (ATables) CompleterProfesseurCreeGEP(ABase, *ATables, cree, n);
    traites.push_back(n);
    AppelGarde<IServiceRelationProfNiveau>(ABase,
                                           [&](IServiceRelationProfNiveau& S) { S.CreerDefautDuProfesseur(cree); });
    // The call takes the number alone, without the base, and is made only if the teacher is still
    // in the table.
    if (ABase.FProfesseur->Existe(cree)) CreerRelationsProfMatiereDepuisServicesGEP(cree);
  }
  // The processed marks are set in one call after the loop. Teachers that were refused or already
  // linked are not in the array.
  AppelGardeTableau<IServiceProfesseurGEP>(ABase, traites, [&](IServiceProfesseurGEP& S) {
    return S.ModifierTraiteTableau(traites, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
  return nonImportes;
}

// Creates or finds the class of each whole division of the current establishment and records the
// pair in ACorrespondances, from GEP division number to class number. ImporterCoursGEP uses this
// map to give the courses their class.
void ImporterClassesGEP(TBaseXiZYV& ABase, std::map<uint32_t, uint32_t>& ACorrespondances) {
  TXiClasse* classes = ABase.FClasse;
  TXiDivisionGEP* divisions = ABase.FDivisionGEP;
  if (!classes || !divisions) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  TCardinalDynArray traitees;
  for (uint32_t n : divisions->NumerosArticles()) {
    const TypeDivisionGEP d = divisions->Get(n);
    // Parts of divisions do not become classes, nor do the divisions of another establishment.
    if (d.Partie || d.NumeroEtablissementBase != etablissement) continue;
    // A division imported already keeps its class.
    if (const TCardinalDynArray deja = classes->NumerosArticlesDeDivisionGEPNumero(n); !deja.empty()) {
      // The pair is recorded even though nothing is created, since the courses of this run need
      // the class as well.
      ACorrespondances[n] = deja.front();
      continue;
    }
    std::string nom = d.Nom.VersChaine();
    // Leading spaces are removed, so "  3A" becomes "3A". A name made of spaces becomes empty:
    // find_first_not_of then returns npos, and the whole length is erased.
    nom.erase(0, nom.find_first_not_of(' ') == std::string::npos ? nom.size() : nom.find_first_not_of(' '));
    TypeClasse c{};
    classes->InitialiserArticle(c);
    TypeContraintesClasse contraintes{};
    if (ABase.FContraintesClasse) ABase.FContraintesClasse->InitialiserArticle(contraintes);
    // Relies on the teachers having been imported. Without a linked teacher, the initial value of
    // the record stays.
    if (const uint32_t principal = ig::ProfesseurLie(ABase, d.NumeroProfPrincipal)) c.NumeroProfPrincipal = principal;
    const uint32_t niveau = ABase.FNiveau ? ABase.FNiveau->GetNiveauPourNom(nom) : c.NumeroNiveau;
    // The trimmed name becomes the class's name, while the division's name is passed as read,
    // spaces included.
    uint32_t classe = AppelGardeCreation<IServiceClasse>(ABase, *classes, [&](IServiceClasse& S, uint32_t& ACree) {
      S.CreerInfosCompletAvecContraintes(nom, c.Infos.VersChaine(), d.Effectif, c.NumeroCalendrier, niveau,
                                         c.NumeroProfPrincipal, c.NumeroProfPrincipal2, n, d.Nom.VersChaine(), true,
                                         d.NumeroEtablissementBase, c.Couleur, contraintes, ACree);
    });
    if (!classe) {
      // Creation may fail because a class of this name is already there. That class is then
      // attached to the division and to its establishment; if there is none, the division is
      // neither mapped nor marked.
      classe = classes->NumeroArticleDeNom(TypeChaineCourte16(nom));
      if (!classe) continue;
      AppelGarde<IServiceClasse>(ABase, [&](IServiceClasse& S) {
        S.ModifierEtablissement(classe, d.NumeroEtablissementBase);
        S.ModifierDivisionGEP(classe, n);
      });
    }
    ACorrespondances[n] = classe;
    traitees.push_back(n);
  }
  AppelGardeTableau<IServiceDivisionGEP>(ABase, traitees, [&](IServiceDivisionGEP& S) {
    return S.ModifierTraiteTableau(traitees, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

// Turns the taught duration of each unprocessed service into courses to be placed, with the
// teacher and class as resources, and returns how many are kept. It needs the links for subjects
// and teachers, the map from ImporterClassesGEP and the weekly alternation, so it runs after those
// imports.
size_t ImporterCoursGEP(TBaseXiZYV& ABase, const std::map<uint32_t, uint32_t>& ACorrespondances) {
  TXiServiceGEP* services = ABase.FServiceGEP;
  if (!services || !ABase.FCours || !ABase.FParametresGrille || !ABase.FRelationMatiereMatiereGEP) return 0;
  const TParametresGrille& grille = *ABase.FParametresGrille;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  // The calendar of rank 1, or 0 when there is no calendar.
  const uint32_t calendrier =
      ABase.FCalendrier && ABase.FCalendrier->NombreArticles() ? ABase.FCalendrier->NumeroDuCalendrierDeRang(1) : 0;
  // The neutral weighting, the weekly alternation and the empty modality.
  const uint32_t ponderation = ABase.FPonderation ? ABase.FPonderation->NumeroPonderationNeutre() : 0;
  const uint32_t hebdomadaire =
      ABase.FAlternance ? ABase.FAlternance->NumeroParOrigineCreation(TypeOrigineCreationAlternance::OCA_Pre_H) : 0;
  const uint32_t sansModalite = ABase.FModalite ? ABase.FModalite->NumeroArticleVide() : 0;
  size_t crees = 0;
  for (uint32_t n : services->NumerosArticles()) {
    const TypeServiceGEP service = services->Get(n);
    // The processed mark prevents a second import from creating the same courses again.
    if (service.NumeroEtablissement != etablissement || service.Traite || service.DureeEnseignee == 0) continue;
    const TCardinalDynArray matieres =
        ABase.FRelationMatiereMatiereGEP->NumerosArticlesDeMatiereGEPNumero(service.NumeroMatiere);
    // The first link found gives the subject. With none, the course keeps the subject of the
    // initialised record.
    const uint32_t matiere =
        matieres.empty() ? 0 : ABase.FRelationMatiereMatiereGEP->Get(matieres.front()).NumeroMatiere;
    // The resources of the service: its teacher, its division's class.
    std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources;
    if (const uint32_t professeur = ig::ProfesseurLie(ABase, service.NumeroProfesseur))
      ressources.emplace_back(TypeGenreRessource::Professeur, professeur);
    // A group that is not a division adds no class, so such a service has its teacher as sole
    // possible resource.
    if (service.GenreGroupe == TypeGenreGroupeServiceGEP::EstUneDivisionGEP)
      if (const auto c = ACorrespondances.find(service.NumeroGroupe); c != ACorrespondances.end())
        ressources.emplace_back(TypeGenreRessource::Classe, c->second);
    // One place of the grid uses two units of the duration, and a course cannot exceed a day. With
    // 25 units and 10 places a day, the first course lasts 10 places and leaves 5 units, the
    // second lasts 2 and leaves 1, which is too little for another course and is dropped.
    for (uint32_t reste = service.DureeEnseignee; reste >= 2;) {
      TypeCours cours{};
      ABase.FCours->InitialiserArticle(cours);
      if (matiere) cours.NumeroMatiere = matiere;
      if (ponderation) cours.NumeroPonderation = ponderation;
      if (hebdomadaire) cours.NumeroAlternance = hebdomadaire;
      if (sansModalite) cours.NumeroModalite = sansModalite;
      cours.ModaliteDElection = service.ModaliteDElection;
      cours.Place = grille.PlacesParSemaine();
      cours.Duree = std::min<uint32_t>(reste / 2, grille.PlacesParJour());
      // As reste is at least 2 here, a duration of 0 can come only from a grid with no places in
      // the day. Without this exit reste would no longer fall and the loop would not end.
      if (cours.Duree == 0) break;
      cours.Etat = TypeEtatCours::APoser;
      cours.Periode = TypeGenrePeriode::SemaineAB;
      cours.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      cours.DomaineCours = TypeDomaine::DepuisDomaineHebdomadaire(TypeDomaineHebdomadaire{});
      cours.DomainePotentiel = TypeDomaine::DomainePlein();
      cours.NumeroCalendrier = calendrier;
      cours.EstExtrait = true;
      uint32_t numero = 0;
      AppelGarde<IServiceCours_DirectBasNiveau>(
          ABase, [&](IServiceCours_DirectBasNiveau& S) { numero = S.DoCreerCours(cours); });
      // Deducted before the result is tested: a refused course uses up its share too, otherwise
      // the loop would try it for ever.
      reste -= 2 * cours.Duree;
      if (!numero) continue;
      size_t ajoutees = 0;
      for (const auto& [genre, ressource] : ressources) {
        TypeRelationCoursRessource relation{};
        ABase.FRelationCoursRessource->InitialiserArticle(relation);
        relation.NumeroCours = numero;
        relation.GenreRessource = genre;
        relation.NumeroRessource = ressource;
        relation.DomaineRelation = TypeDomaine::DomainePlein();
        // The relation repeats the course's own subject and alternation, so they must be set on
        // the course before this point.
        relation.NumeroMatiere = cours.NumeroMatiere;
        relation.NumeroAlternance = cours.NumeroAlternance;
        AppelGarde<IServiceCours_DirectBasNiveau>(ABase, [&](IServiceCours_DirectBasNiveau& S) {
          if (S.DoCreerRelationCoursRessource(relation)) ++ajoutees;
        });
      }
      if (!ajoutees) {
        // A course without resource is not kept.
        AppelGarde<IServiceCours_DirectBasNiveau>(
            ABase, [&](IServiceCours_DirectBasNiveau& S) { S.DoSupprimerCours(numero); });
        continue;
      }
      // Made once the course is known to be kept, so that no link refers to a deleted course.
      AppelGarde<IServiceRelationCoursServiceGEP>(ABase, [&](IServiceRelationCoursServiceGEP& S) {
        uint32_t cree = 0;
        S.Creer(numero, n, cree);
      });
      ++crees;
    }
    // The service is marked even if none of its courses was kept, so a later import will not
    // return to it.
    AppelGarde<IServiceServiceGEP>(ABase, [&](IServiceServiceGEP& S) { S.ModifierTraite(n, true); });
  }
  return crees;
}

TBilanImportGEP ImporterBaseGEP(TBaseXiZYV& ABase, bool AAvecCours) {
  return ImporterBaseGEP(ABase, AAvecCours, nullptr);
}

// Runs the whole import in the order the steps depend on: year constants before alternations,
// disciplines before subjects and teachers, teachers before classes, and courses after all of
// these.
TBilanImportGEP ImporterBaseGEP(TBaseXiZYV& ABase, bool AAvecCours, const TTablesTemporairesGEP* ATables) {
  TBilanImportGEP bilan;
  const auto nombre = [](TXiCourant* ATable) {
    return ATable ? static_cast<size_t>(ATable->NombreArticles()) : size_t{0};
  };
  // Counted before any creation; the differences at the end give the report.
  const size_t professeurs = nombre(ABase.FProfesseur), classes = nombre(ABase.FClasse), salles = nombre(ABase.FSalle);
  // The changes made to the resources from here on belong to one batch. The returned value has to
  // be handed back when it is closed.
  const bool lot = DebuterLotModificationsRessources(ABase);
  ImporterConstantesGEP(ABase);
  ImporterDisciplinesGEP(ABase);
  // A supplementary GEP base tells the subjects it made.
  ImporterMatieresGEP(ABase,
                      ModesTraitementGEP() == ModeGEPImporterBaseGEPSupplementaire ? &bilan.MatieresCreees : nullptr);
  ImporterAlternancesGEP(ABase);
  AppelGarde<IServiceModaliteGEP>(ABase, [](IServiceModaliteGEP& S) { S.TransfererVersZyV(); });
  bilan.ProfesseursNonImportes = ImporterProfesseursGEP(ABase, ATables);
  // Filled by the import of the classes and read by that of the courses, this map lives for one
  // run.
  std::map<uint32_t, uint32_t> correspondances;
  ImporterClassesGEP(ABase, correspondances);
  // In a pupils' processing, the relations and durations only of the MEF the run makes.
  std::set<uint32_t> mefCrees;
  std::set<uint32_t>* crees = ig::TraitementEleves() ? &mefCrees : nullptr;
  ImporterMEFGEP(ABase, crees);
  ImporterRelationsClasseMEFGEP(ABase);
  ImporterRelationsMatiereMEFGEP(ABase, crees);
  // The pupils and their guardians the GEP tables hold (counts this import does not report).
  int32_t misAJour = 0, importes = 0;
  ImporterElevesDeGEP(ABase, misAJour, importes);
  ImporterEtLierResponsablesGEP(ABase);
  bilan.SallesNonImportees = ImporterSallesGEP(ABase);
  ImporterDureesEtablissementGEP(ABase, crees);
  // The courses are optional; without them the GEP services stay unprocessed and bilan.Cours is
  // not set here.
  if (AAvecCours) bilan.Cours = ImporterCoursGEP(ABase, correspondances);
  MarquerToutesRessourcesAMettreAJour();
  TerminerLotModificationsRessources(ABase, lot);
  // The statistics of the resources are computed again from the imported data.
  if (TMoteurV15* moteur = MoteurStatistiquesCourant()) moteur->ClearStats();
  // The teachers' and classes' lists are sorted again before they are next shown.
  MarquerListeATrier(TypeGenreRessource::Professeur);
  MarquerListeATrier(TypeGenreRessource::Classe);
  MaJPointeurRelationClasseMatiere(ABase, false);
  // The differences count new records only: a class that already existed and was merely attached
  // to its division does not appear. The subtraction is unsigned, so it assumes that no step
  // leaves fewer records than at the start.
  bilan.Professeurs = nombre(ABase.FProfesseur) - professeurs;
  bilan.Classes = nombre(ABase.FClasse) - classes;
  bilan.Salles = nombre(ABase.FSalle) - salles;
  return bilan;
}

}  // namespace nv
