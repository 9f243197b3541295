// The files of the resources and their relations (declarations_export.h): teachers with their constraints
// and administrative data, groups, classes, partitions and class parts, rooms, the subject constraints of
// classes, the teacher-subject, teacher-level and incompatible-teacher relations, and the calendars with
// the weeks of their periods. The files of resources that belong to an establishment keep, under the
// establishment filter, those of the exported establishment only.
#include <string>

#include "core/duree.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/groupes.h"
#include "engine/domain/occupation.h"
#include "engine/domain/ponderations_calendriers.h"
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_cours.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

namespace export_ressources {

// Declares, for the base export, one dBase file per resource or relation table: the table to walk,
// the index of the walk, the articles the establishment filter keeps, and how each field is read
// from an article. Each declaration is a function-local static whose call operator appends a field
// and returns the object, so the fields chain in order. Declaring reads nothing from the base; the
// getters run later, for each record written, after the optional Extras step has gathered the
// values that several fields share. DeclarationsFichiersRessources builds the list once, as
// pointers to these statics.
constexpr TypeChampDBase N = DBNUM, C = DBCHAINE, D = DBDATE;
using X = TSansExtrasExport;
using B = TBaseXiZYV;
using G = TypeGenreRessource;

template <class TTable, class TExtras = X>
using F = TFichierTableExport<TTable, TExtras>;

int64_t Minutes(const TypeDuree& ADuree) { return DureeEnMinutes(ADuree); }
// The hour limits in the constraints are counts of grid places, so converting them needs the grid
// parameters. Without these the answer is 0 whatever the count: a limit of 6 places then goes out
// as 0 minutes.
int64_t PlacesEnMinutes(B& ABase, uint32_t ANombre) {
  return ABase.FParametresGrille ? NombrePlacesEnMinutes(*ABase.FParametresGrille, ANombre) : 0;
}
// Answers a default-built record when the constraint queries are absent, so the getters can read
// its members without a test of their own. The kind must go with the number because teachers and
// classes are numbered in separate tables: teacher 12 and class 12 are two different resources.
TypeContraintesRessource Contraintes(B& ABase, G AGenre, uint32_t ANumero) {
  return ABase.FRequetesContraintes ? ABase.FRequetesContraintes->ContraintesRessource(AGenre, ANumero)
                                    : TypeContraintesRessource{};
}
// Read from the export context at each call and not kept: the declarations are built once, while
// the filters that call this must follow the establishment of the export in progress.
uint32_t Etablissement() { return ContexteExportDBase().EtablissementExporte; }

// Number 0 and a number that is not in the table both answer false, so a class that cannot be read
// is left out of a filtered export. The number is an article number of FClasse, the same one the
// walk of the class file supplies, which lets this function serve directly as that file's filter.
bool ClasseDeLEtablissement(B& ABase, uint32_t AClasse) {
  TypeClasse classe;
  return ABase.FClasse && AClasse != 0 && ABase.FClasse->TryGet(AClasse, classe) &&
         classe.NumeroEtablissement == Etablissement();
}
// Decided through the class of the partition: if partition 7 belongs to class 3, it is kept
// exactly when class 3 is. A partition whose class number is 0 is refused by
// ClasseDeLEtablissement.
bool PartitionDeLEtablissement(B& ABase, uint32_t APartition) {
  TypePartition partition;
  return ABase.FPartition && APartition != 0 && ABase.FPartition->TryGet(APartition, partition) &&
         ClasseDeLEtablissement(ABase, partition.NumeroClasse);
}

// The record of a teacher's values read from other tables before its fields.
struct TExtrasProfesseur {
  TypeContraintesRessource Contraintes;
  TypeCoordonnees Adresse;
  // Both are already in minutes when stored here, so the getters write them without a further
  // conversion.
  int64_t AHE = 0, Decharge = 0;
  uint32_t DemiJourneesAbsence = 0;
  std::string Statut;
};

// Runs once per record written, after the stop and filter tests, so that some thirty fields share
// one reading of the constraints and the address. An absent constraint, teacher or status source
// leaves the matching member at its default value.
TExtrasProfesseur ExtrasProfesseur(const TypeProfesseur& AProf, uint32_t ANumero, B& ABase) {
  TExtrasProfesseur e;
  e.Contraintes = Contraintes(ABase, G::Professeur, ANumero);
  if (ABase.FProfesseur) e.Adresse = ABase.FProfesseur->GetCoordonnees(ANumero);
  TypeDuree duree = TypeDuree::Nulle();
  // This call and the two like it below take no teacher number: they depend on the teacher the
  // walk stands on, so the teacher table must still be on ANumero when they run.
  AHEProfesseurCourant(duree);
  e.AHE = Minutes(duree);
  // Set back to null so that the first result cannot carry over into the second: after 120 minutes
  // of AHE, a call that left its argument untouched must give a Decharge of 0 and not 120.
  duree = TypeDuree::Nulle();
  DechargeProfesseurCourant(duree);
  e.Decharge = Minutes(duree);
  e.DemiJourneesAbsence = DemiJourneesAbsenceProfesseurCourant();
  TypeStatut statut;
  // A teacher without a status (number 0), or with one that is not found, keeps an empty text and
  // is still exported.
  if (ABase.FStatut && AProf.NumeroStatut != 0 && ABase.FStatut->TryGet(AProf.NumeroStatut, statut))
    e.Statut = statut.Libelle.VersChaine();
  return e;
}

// The teacher's authentifiers, constraints and administrative data, after his identity and address.
void ChampsAdministratifsProfesseur(F<TXiProfesseur, TExtrasProfesseur>& f);

// The static object is built once, but the field calls below it run each time the function is
// entered and would append the same fields again. The function must therefore be called once only,
// which the static list in DeclarationsFichiersRessources ensures. The other functions that
// declare files follow the same rule.
const TDeclarationFichierExport* FichierProfesseur() {
  using A = TypeProfesseur;
  using E = TExtrasProfesseur;
  static F<TXiProfesseur, E> f(
      "ZYV_PROFESSEUR.DBF", [](B& b) { return b.FProfesseur; }, IndexCreationExport<TXiProfesseur>,
      [](B& b, uint32_t n) {
        // Under the establishment filter a teacher is kept for giving a course there, not for
        // being attached to it. Without the course queries the test is false for each teacher, and
        // the filtered file has no record. An unfiltered export does not run this test.
        return b.FRequetesCours &&
               b.FRequetesCours->LeProfesseurNumeroDonneUnCoursDansLEtablissementNumero(n, Etablissement());
      });
  // Without this link Construire would hand the getters a default-built E, and the constraints,
  // address, status and durations would go out as default values in each record.
  f.Extras(ExtrasProfesseur);
  // The first argument is both the field's name in the file and the key by which Construire finds
  // the field again before writing, so names must differ within a file. dBase field names hold at
  // most 10 characters, which ACCOURRIER fills exactly.
  f("IDENT", N, 10, "Identifiant du Professeur", [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "CIVILITE", N, 10, "Civilité du Professeur",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeCivilite(b, a.NumeroCivilite)); })(
      "NOM", C, 30, "Nom du Professeur", [](const A& a, const E&, B&) { return ValeurChaine(a.Nom); })(
      "PRENOM", C, 16, "Prénom du Professeur", [](const A& a, const E&, B&) { return ValeurChaine(a.Prenom); })(
      "ABREVIAT", C, 5, "Abrévation du Nom du Professeur", [](const A& a, const E&, B&) {
        return ValeurChaine(a.AbreviationNom);
      })("QUOTITE", N, 6, "Quotite du Professeur", [](const A& a, const E&, B&) {
    // A service quota is stored as a duration and converts to minutes by itself, without the grid
    // parameters that MH, MHM and MHS need.
    return ValeurNombre(Minutes(a.QuotiteService));
  })("QUOTITEAN", N, 6, "Quotite Annuelle en Minute du Professeur", [](const A& a, const E&, B&) {
    return ValeurNombre(Minutes(a.QuotiteAnnuelle));
  })("AHE", N, 6, "Activité Hors Enseignement du Professeur", [](const A&, const E& e, B&) {
    return ValeurNombre(e.AHE);
  })("NUMIND", C, 10, "Numéro de l'Individu Professeur", [](const A& a, const E&, B&) {
    return ValeurChaine(a.NumeroIndividu);
  })("DISCIPLINE", N, 10, "Discipline du Professeur", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeDiscipline(b, a.NumeroDiscipline));
  })("MH", N, 10, "Nombres Maximum d'Heures par Jours en Minute d'un Professeur", [](const A&, const E& e, B& b) {
    // The limit is stored as a number of grid places and leaves in minutes, so the same stored
    // limit gives another value under another grid. The free days and half-days below are plain
    // counts and are written unconverted.
    return ValeurNombre(PlacesEnMinutes(b, e.Contraintes.MaxHeuresParJour));
  })("MHM", N, 10, "Nombres Maximum d'Heures par Matinée en Minute d'un Professeur", [](const A&, const E& e, B& b) {
    return ValeurNombre(PlacesEnMinutes(b, e.Contraintes.MaxHeuresMatin));
  })("MHS", N, 10, "Nombres Maximum d'Heure par Après-Midi en Minute d'un Professeur", [](const A&, const E& e, B& b) {
    return ValeurNombre(PlacesEnMinutes(b, e.Contraintes.MaxHeuresApresMidi));
  })("JLG", N, 2, "Jour de libre, Garantis pour un Professeur", [](const A&, const E& e, B&) {
    return ValeurNombre(e.Contraintes.JoursLibresGarantis);
  })("DJLG", N, 2, "Demi-Journée de Libre, Garantis pour un Professeur", [](const A&, const E& e, B&) {
    return ValeurNombre(e.Contraintes.DemiJoursLibresGarantis);
  })("STATUT", C, 12, "Statut du Professeur", [](const A&, const E& e, B&) {
    // The label was turned into a std::string when the extras were read, hence ValeurTexte here,
    // where the strings taken straight from the article go through ValeurChaine.
    return ValeurTexte(e.Statut);
  })("INFOSPROF", C, 40, "Information du Professeur", [](const A& a, const E&, B&) {
    return ValeurChaine(a.Infos);
  })("HSMAX", N, 10, "Maximum d'heures du Service en Minute", [](const A& a, const E&, B&) {
    return ValeurNombre(Minutes(a.MaxHeuresServices));
  })("NBOCCUR", N, 5, "Nombre d'Occurence du Professeur", [](const A&, const E& e, B&) {
    return ValeurNombre(e.Contraintes.NombreDOccurences);
  })("DJABS", N, 2, "Demi-Journée d'Absence du Professeur", [](const A&, const E& e, B&) {
    return ValeurNombre(e.DemiJourneesAbsence);
  })("REMPLACANT", N, 1, "Remplacement du Professeur", [](const A& a, const E&, B&) {
    return ValeurBooleen(a.RemplacantPotentiel);
  })("DECHARGE", N, 6, "Décharge du Professeur", [](const A&, const E& e, B&) {
    return ValeurNombre(e.Decharge);
  })("EMAIL", C, 60, "Email du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.EMail);
  })("DATENAIS", D, 8, "Date de Naissance du Professeur", [](const A& a, const E&, B&) {
    return ValeurDate(a.DateNaissance);
  })("LIEUNAIS", C, 30, "Lieu de Naissance du Professeur", [](const A& a, const E&, B&) {
    return ValeurChaine(a.LieuNaissance);
  })("ACCEPTESMS", N, 1, "Acceptation des SMS par le Professeur", [](const A&, const E& e, B&) {
    return ValeurBooleen(e.Adresse.SMSAutorise);
  })("ACCEMAIL", N, 1, "Acceptation de Email par le Professeur", [](const A&, const E& e, B&) {
    return ValeurBooleen(e.Adresse.EMailAutorise);
  })("ACCOURRIER", N, 1, "Courriers du Professeur", [](const A&, const E& e, B&) {
    return ValeurBooleen(e.Adresse.CourrierPapierAutorise);
  })("INFOGENE", N, 1, "Destinataire des informations Général du Professeur", [](const A& a, const E&, B&) {
    return ValeurBooleen(a.DestinataireInfosGenerales);
  })("INFOPARENT", N, 1, "Destinataire des information aux Parents", [](const A& a, const E&, B&) {
    return ValeurBooleen(a.DestinataireInfosParent);
  })("JEUNEFILLE", C, 30, "Nom de Jeune Fille du Professeur", [](const A& a, const E&, B&) {
    return ValeurChaine(a.NomJeuneFille);
  })("ADRESSE1", C, 32, "Adresse Ligne 1 du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.Adresse1);
  })("ADRESSE2", C, 32, "Adresse Ligne 2 du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.Adresse2);
  })("ADRESSE3", C, 32, "Adresse Ligne 3 du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.Adresse3);
  })("ADRESSE4", C, 32, "Adresse Ligne 4 du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.Adresse4);
  })("CODEPOSTAL", C, 5, "Code Postal du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.CodePostal);
  })("IVILLE", N, 10, "Ville du Professeur", [](const A&, const E& e, B& b) {
    return ValeurNombre(IdentDeVille(b, e.Adresse.NumeroVille));
  })("IPAYS", N, 10, "Pays du Professeur", [](const A&, const E& e, B& b) {
    return ValeurNombre(IdentDePays(b, e.Adresse.NumeroPays));
  })("NUMEROTEL1", C, 20, "Premier Numero de Telephone du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.TelephoneFixe);
  })("NUMEROTEL2", C, 20, "Deuxième Numero de Telephone du Professeur", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.TelephonePortable.Numero);
  })("INDICATIF", C, 20, "Indicatif Telephonique du Professeur", [](const A&, const E& e, B&) {
    // This dialling code belongs to the mobile number written in NUMEROTEL2. The landline in
    // NUMEROTEL1 has no such field beside it.
    return ValeurTexte(e.Adresse.TelephonePortable.Indicatif);
  })("NUMINSEE", C, 13, "Numéro de Sécurité Social du Professeur", [](const A& a, const E&, B&) {
    return ValeurChaine(a.NumeroInsee);
  });
  // Called after the chain above, so its fields follow NUMINSEE. Moving the call would change the
  // layout of the file.
  ChampsAdministratifsProfesseur(f);
  // The pointer stays valid after the return because f is static; the list of declarations keeps
  // it for later exports.
  return &f;
}

void ChampsAdministratifsProfesseur(F<TXiProfesseur, TExtrasProfesseur>& f) {
  using A = TypeProfesseur;
  using E = TExtrasProfesseur;
  // References to other tables go through the IdentDe functions instead of being written as
  // article numbers. DURCOMPSER receives ValeurRien in each record but keeps its place in the
  // layout, so it must not be dropped as a field without data. NHECPLTOT and NHECPLTARD write the
  // stored number of shortened hours as it is, without the conversion to minutes that MH, MHM and
  // MHS receive.
  f("IAUTH", N, 10, "Numéro d'Authentification du Professeur",
    [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiant)); })(
      "IAUTHENT", N, 10, "Numéro d'Authentification ENT du Professeur",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiantENT)); })(
      "IAUTHCAS", N, 10, "Numéro d'Authentification CAS du Professeur",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiantCAS)); })(
      "IAUTHTB", N, 10, "Numéro d'Authentification Vestrel",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiantVestrel)); })(
      "TRAVDEMIJ", N, 1, "Travail en Demi-journée du Professeur",
      [](const A&, const E& e, B&) { return ValeurBooleen(e.Contraintes.TravailEnDemiJournee); })(
      "MAXMATTRAV", N, 4, "Maximum de Travail pour la matinée du Professeur",
      [](const A&, const E& e, B&) { return ValeurNombre(e.Contraintes.MaxMatinsTravailles); })(
      "MAXAMTRAV", N, 4, "Maximum de Travail pour l'après-Midi du Professeur",
      [](const A&, const E& e, B&) { return ValeurNombre(e.Contraintes.MaxApresMidisTravailles); })(
      "NBHEURESP1", N, 6, "Nombres d'Heures (P1) du Professeur",
      [](const A& a, const E&, B&) { return ValeurNombre(a.NombreHeuresP1); })(
      "DIPLOME", C, 60, "Diplôme du Professeur", [](const A& a, const E&, B&) { return ValeurChaine(a.Diplome); })(
      "IETABVS", N, 10, "Numéro de l'Etablissement VS",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeEtablissement(b, a.NumeroEtablissementVS)); })(
      "DURCOMPSER", N, 8, "Inutilisé, laissé pour compatibilité avec anciens formats",
      [](const A&, const E&, B&) { return ValeurRien(); })(
      "COMMENT", C, 255, "Commentaire du Professeur",
      [](const A& a, const E&, B&) { return ValeurChaine(a.Commentaire); })(
      "DATEECHELO", D, 8, "Date d'entrée de l'Echelon du Professeur ",
      [](const A& a, const E&, B&) { return ValeurDate(a.DateEntreeEchelon); })(
      "NOTEINSPE", N, 6, "Note de l'Inspection du Professeur",
      [](const A& a, const E&, B&) { return ValeurArrondie(a.NoteInspection); })(
      "IINSPEC", N, 10, "Numéro de l'Inspecteur",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeInspecteurPedagogique(b, a.NumeroInspecteur)); })(
      "IMATPREF", N, 10, "Matières de Spécialiser du professeur ",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeMatiere(b, a.NumeroMatierePref)); })(
      "JECAUPLTOT", N, 6, "Nombres de Jours par Semaine où le Professeur commence le plus tôt",
      [](const A&, const E& e, B&) { return ValeurNombre(e.Contraintes.JoursEcourtesAuPlusTotGarantis); })(
      "NHECPLTOT", N, 6, "L'Heures a laquelle le Professeur commence le plus tôt",
      [](const A&, const E& e, B&) { return ValeurNombre(e.Contraintes.NombreHeuresEcourteesAuPlusTot); })(
      "JECPLTARD", N, 6, "Nombres de Jours par Semaine où le Professeur fini le plus tard",
      [](const A&, const E& e, B&) { return ValeurNombre(e.Contraintes.JoursEcourtesAuPlusTardGarantis); })(
      "NHECPLTARD", N, 6, "L'Heures a laquelle le Professeur fini le plus tard",
      [](const A&, const E& e, B&) { return ValeurNombre(e.Contraintes.NombreHeuresEcourteesAuPlusTard); });
  // The getter is stored and runs long after this loop has ended, so it must capture i by value; a
  // reference would dangle.
  for (uint8_t i = 1; i <= 7; ++i)
    f("DEMIP_" + std::to_string(i), N, 1, "Jours de Demi-Pension du Professeur", [i](const A&, const E& e, B&) {
      // Field numbers start at 1 and the days of the set at 0: DEMIP_1 tests day 0 and DEMIP_7
      // tests day 6.
      return ValeurBooleen(e.Contraintes.JoursConcernesDemiPension.Contient(static_cast<uint8_t>(i - 1)));
    });
  f("IGRADE", N, 10, "Grade du Professeur", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeGrade(b, a.NumeroGrade));
  })("ECHGRADE", N, 10, "Echelon du Professeur", [](const A& a, const E&, B&) {
    return ValeurNombre(a.EchelonGrade);
  })("IMODAFFECT", N, 10, "Modalité d'Affectation du Professeur", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeModaliteAffectation(b, a.NumeroModaliteAffectation));
  })("IMODSERVIC", N, 10, "Modalité de Service du Professeur", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeModaliteService(b, a.NumeroModaliteService));
  })("IFONCTPROF", N, 10, "Fonction du Professeur", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeFonctionProf(b, a.NumeroFonctionProf));
  })("INATSUPPOR", N, 10, "Nature du Support du Professeur", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeNatureSupport(b, a.NumeroNatureSupport));
  })("IDISCRECRU", N, 10, "Discipline de Recrutement du Professeur", [](const A& a, const E&, B& b) {
    // The recruitment discipline is looked up in the same way as the field DISCIPLINE, so the two
    // columns can be compared with each other.
    return ValeurNombre(IdentDeDiscipline(b, a.NumeroDisciplineRecrut));
  })("SUPPORT", C, 11, "Support du Professeur", [](const A& a, const E&, B&) {
    // The support is written as a word obtained from the stored value, not as a number. The column
    // takes 11 characters, which a new word must respect.
    return ValeurTexte(MotSupportProfesseur(a.Support));
  })("DATEGRADE", D, 8, "Date de Grade du Professeur", [](const A& a, const E&, B&) {
    return ValeurDate(a.DateGrade);
  })("DATEAFFECT", D, 8, "Date d'Affectation du Professeur", [](const A& a, const E&, B&) {
    return ValeurDate(a.DateAffectation);
  })("DATEINSPEC", D, 8, "Date d'Inspection du Professeur", [](const A& a, const E&, B&) {
    return ValeurDate(a.DateInspection);
  });
}

// Takes two steps, because the establishment number of a class designates an article of
// FEtablissementBase, whose own NumeroEtablissement in turn designates the article of
// FEtablissement that holds the RNE. The two members have the same name but do not number the same
// table. An empty text answers any break in this chain.
std::string RNEDeClasse(B& ABase, const TypeClasse& AClasse) {
  TypeEtablissementBase base;
  TypeEtablissement etablissement;
  // The order of the tests matters: the tables are checked before they are used, and base is
  // filled by the first TryGet before its NumeroEtablissement is tested and serves as the key of
  // the second.
  if (!ABase.FEtablissementBase || !ABase.FEtablissement || AClasse.NumeroEtablissement == 0 ||
      !ABase.FEtablissementBase->TryGet(AClasse.NumeroEtablissement, base) || base.NumeroEtablissement == 0 ||
      !ABase.FEtablissement->TryGet(base.NumeroEtablissement, etablissement))
    return {};
  return etablissement.NumeroRNE;
}

const TDeclarationFichierExport* FichierClasse() {
  using A = TypeClasse;
  using E = TypeContraintesRessource;
  static F<TXiClasse, E> f(
      "ZYV_CLASSE.DBF", [](B& b) { return b.FClasse; }, IndexCreationExport<TXiClasse>, ClasseDeLEtablissement);
  // The constraints alone are the extras of a class, so E is the constraint record itself. They
  // are looked up once per class and then serve the hour limits, the shortened days and the seven
  // DEMIP_ fields.
  f.Extras([](const A&, uint32_t n, B& b) { return Contraintes(b, G::Classe, n); });
  f("IDENT", N, 10, "Identifiant de la Classe", [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "NOM", C, 16, "Nom de la Classe", [](const A& a, const E&, B&) { return ValeurChaine(a.Nom); })(
      "EFFECTIF", N, 3, "Effectif de la Classe", [](const A&, const E&, B&) {
        // The head count is asked for the current resource of the given kind, not for a number, so
        // the class table must still stand on the class being written. Construire puts the table
        // back only after the whole record, so a getter placed before this one must not leave it
        // on another class.
        return ValeurNombre(EffectifRessourceCourante(G::Classe));
      })("NIVEAUCP", N, 10, "Niveau de la Classe", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeNiveau(b, a.NumeroNiveau));
  })("PPRINCIP1", N, 10, "Premier Professeur Principal de la Classe", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeProfesseur(b, a.NumeroProfPrincipal));
  })("PPRINCIP2", N, 10, "Deuxième Professeur Principal de la Classe", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeProfesseur(b, a.NumeroProfPrincipal2));
  })("MH", N, 10, "Maximum d'Heures Journalier d'une Classe", [](const A&, const E& e, B& b) {
    // As for teachers, a limit in grid places that leaves in minutes, and 0 when the base has no
    // grid parameters.
    return ValeurNombre(PlacesEnMinutes(b, e.MaxHeuresParJour));
  })("MHM", N, 10, "Maximum d'Heures pendant une Matinée d'une Classe", [](const A&, const E& e, B& b) {
    return ValeurNombre(PlacesEnMinutes(b, e.MaxHeuresMatin));
  })("MHS", N, 10, "Maximum d'Heures pendant une Après-Midi d'une Classe", [](const A&, const E& e, B& b) {
    return ValeurNombre(PlacesEnMinutes(b, e.MaxHeuresApresMidi));
  })("INFOS", C, 40, "Information de la Classe", [](const A& a, const E&, B&) {
    return ValeurChaine(a.Infos);
  })("NCAL", N, 10, "Numéro de Calendrier de la Classe", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeCalendrier(b, a.NumeroCalendrier));
  })("NRNE", C, 8, "Numéro RNE d'une Classe", [](const A& a, const E&, B& b) {
    // A class whose establishment cannot be reached gets an empty text here and its record is
    // still written.
    return ValeurTexte(RNEDeClasse(b, a));
  })("COULEUR", N, 10, "Couleur de la Classe", [](const A& a, const E&, B&) {
    return ValeurNombre(static_cast<int64_t>(a.Couleur));
  })("JECAUPLTOT", N, 6, "Nombre de Jours par semaine ou la Classe commence le plus tôt", [](const A&, const E& e, B&) {
    return ValeurNombre(e.JoursEcourtesAuPlusTotGarantis);
  })("NHECPLTOT", N, 6, "Horaire à laquelle la classe commence le plus tôt", [](const A&, const E& e, B&) {
    return ValeurNombre(e.NombreHeuresEcourteesAuPlusTot);
  })("JECPLTARD", N, 6, "Nombre de Jours par semaine ou la Classe fini le plus tard", [](const A&, const E& e, B&) {
    return ValeurNombre(e.JoursEcourtesAuPlusTardGarantis);
  })("NHECPLTARD", N, 6, "Horaire à laquelle la Classe fini le plus tard", [](const A&, const E& e, B&) {
    return ValeurNombre(e.NombreHeuresEcourteesAuPlusTard);
  });
  for (uint8_t i = 1; i <= 7; ++i)
    f("DEMIP_" + std::to_string(i), N, 1, "Jours de Demi-pension de la Classe", [i](const A&, const E& e, B&) {
      // Same shift as for teachers: field i reads day i - 1, so DEMIP_3 tests day 2.
      return ValeurBooleen(e.JoursConcernesDemiPension.Contient(static_cast<uint8_t>(i - 1)));
    });
  return &f;
}

// Walks the relation between alternations, periods and calendars, not the calendar table, so a
// calendar gives one record for each of its periods: with three periods it appears three times,
// under the same NCAL and with its own ORDRE each time. The walk depends on its index: if the
// alternation numbers come as 0, 0, 0, 2, 2, the first three articles are written and the fourth
// ends the file. Under an index that did not put the zeros first, the periods after the first
// alternation would be lost.
const TDeclarationFichierExport* FichierCalendrier() {
  using A = TypeRelationAlternancePeriodeCalendrierCalendrier;
  using T = TXiRelationAlternancePeriodeCalendrierCalendrier;
  static F<T> f(
      "ZYV_CALENDRIER.DBF", [](B& b) { return b.FRelationAlternancePeriodeCalendrierCalendrier; },
      [](T& t) -> TIndexXi* { return t.FIndexParAlternanceCalendrierEtPeriodeCalendrier; });
  // The relations without alternation sort first: the walk ends at the first that has one.
  f.Arret(
      [](B& b, uint32_t n) { return b.FRelationAlternancePeriodeCalendrierCalendrier->Get(n).NumeroAlternance != 0; });
  f("NCAL", N, 10, "Numero calendrier", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDeCalendrier(b, a.NumeroCalendrier));
  })("NOM", C, 1, "Nom du calendrier", [](const A& a, const X&, B& b) {
    TypeCalendrier calendrier;
    // A missing calendar leaves only this field without a value; the record and its weeks are
    // still written.
    if (!b.FCalendrier || !b.FCalendrier->TryGet(a.NumeroCalendrier, calendrier)) return ValeurRien();
    // The model may have no letter, which the Rien flag reports. It is tested before the text is
    // used, so that no letter goes out as ValeurRien and not as a text.
    const TMotExport mot = LettreModeleCalendrier(calendrier.ModeleCalendrier);
    return mot.Rien ? ValeurRien() : ValeurTexte(mot.Texte);
  })("ORDRE", N, 6, "Ordre de période du calendrier", [](const A& a, const X&, B&) {
    // The rank is that of the period within its calendar, so it takes both numbers and does not
    // depend on the position of the record in the file.
    return ValeurNombre(RangPeriodeDansCalendrier(a.NumeroCalendrier, a.NumeroPeriodeCalendrier));
  })("NP", N, 6, "Nombre de période du calendrier", [](const A& a, const X&, B& b) {
    return ValeurNombre(b.FRelationAlternancePeriodeCalendrierCalendrier->NombrePeriodesCalendrierDeCalendrier(
        a.NumeroCalendrier, true));
  });
  // One field per week, DOM1 to DOM52. The week is captured by value because the getter outlives
  // the loop.
  for (int w = 1; w <= 52; ++w)
    f("DOM" + std::to_string(w), N, 3, "", [w](const A& a, const X&, B& b) {
      TypePeriodeCalendrier periode;
      // The weeks are tested with the field's own number, without the shift by one used for the
      // DEMIP_ days. A period that covers weeks 1 to 6 gives true in DOM1 to DOM6 and false from
      // DOM7 to DOM52. A period that cannot be read gives false in all of them.
      const bool dans = b.FPeriodeCalendrier && b.FPeriodeCalendrier->TryGet(a.NumeroPeriodeCalendrier, periode) &&
                        periode.DomainePeriode.Contient(w);
      return ValeurBooleen(dans);
    });
  return &f;
}

// Adds the teachers, groups, classes, partitions, class parts, rooms and subject constraints, in
// that order. Each block has its own scope so that the names A and f can be used again, and f is
// static because the list keeps its address after the block ends.
void FichiersRessources1(TDeclarationsExport& d) {
  d.push_back(FichierProfesseur());
  {
    using A = TypeGroupe;
    // The filter ignores the article number it receives and questions the current group, which
    // works because the walk stands on the article it is testing. Called from elsewhere, it would
    // answer for whichever group happened to be current.
    static F<TXiGroupe> f(
        "ZYV_GROUPE.DBF", [](B& b) { return b.FGroupe; }, IndexCreationExport<TXiGroupe>,
        [](B& b, uint32_t) { return GroupeCourantAUneClasseDeLEtablissement(b, Etablissement()); });
    f("IDENT", N, 10, "Identifiant du groupe", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "NOM", C, 16, "Nom du groupe", [](const A& a, const X&, B&) {
          // The name is composed by TGroupe from the article, where the other files of this list
          // write their stored Nom.
          return ValeurTexte(TGroupe::StrNomTAMBRIXexporte(a));
        })("NOMSTS", C, 8, "Nom pour export STS", [](const A&, const X&, B& b) {
      const auto& noms = ContexteExportDBase().NomsGroupesSTS;
      // The getter does not receive the article number, so it takes the current one from the
      // table, which must still be on the group being written. With no group table, end() of the
      // same map leads to the case of a name not found.
      const auto it = b.FGroupe ? noms.find(b.FGroupe->NumArticleCourant()) : noms.end();
      // A group without an entry in the context's map gets no value, which differs from writing an
      // empty name. The map must therefore be filled before the export runs.
      return it == noms.end() ? ValeurRien() : ValeurTexte(it->second);
    })("EFFECTIF", N, 4, "Effectif du groupe", [](const A&, const X&, B&) {
      // Counted for the current group, under the same condition on the table's position as NOMSTS.
      return ValeurNombre(EffectifRessourceCourante(G::Groupe));
    })("NIVEAU", N, 10, "Niveau scolaire du groupe", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeNiveau(b, a.NumeroNiveau));
    });
    d.push_back(&f);
  }
  d.push_back(FichierClasse());
  {
    using A = TypePartition;
    static F<TXiPartition> f(
        "ZYV_PARTITION.DBF", [](B& b) { return b.FPartition; }, IndexCreationExport<TXiPartition>,
        PartitionDeLEtablissement);
    // The parts of a class refer to this file through their PARTITION field, and this file refers
    // to the classes through CLASSE.
    f("IDENT", N, 10, "Identifiant de partition", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "NOM", C, 12, "Nom de partition", [](const A& a, const X&, B&) { return ValeurChaine(a.Nom); })(
        "CLASSE", N, 10, "Numéro de classe",
        [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeClasse(b, a.NumeroClasse)); });
    d.push_back(&f);
  }
  {
    using A = TypePartieDeClasse;
    // A part is followed to its partition, then to its class, then to the establishment. The part
    // and partition files thus share one rule, and a part kept under the filter has its partition
    // kept too. Get is used without a test because the number comes from the walk of this same
    // table.
    static F<TXiPartieDeClasse> f(
        "ZYV_PARTIE.DBF", [](B& b) { return b.FPartieDeClasse; }, IndexCreationExport<TXiPartieDeClasse>,
        [](B& b, uint32_t n) { return PartitionDeLEtablissement(b, b.FPartieDeClasse->Get(n).NumeroPartition); });
    f("IDENT", N, 10, "Identifiant des parties", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "NOM", C, 16, "Nom des parties", [](const A& a, const X&, B&) { return ValeurChaine(a.Nom); })(
        "EFFECTIF", N, 3, "Effectif des parties", [](const A&, const X&, B&) {
          // The current part is the one counted, and the kind must be PartieDivision: the position
          // of another table would be read for another kind.
          return ValeurNombre(EffectifRessourceCourante(G::PartieDivision));
        })("HENS", N, 1, "Partie hors enseignement", [](const A& a, const X&, B&) {
      return ValeurBooleen(a.HorsEnseignement);
    })("PARTITION", N, 10, "Numéro de partition", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDePartition(b, a.NumeroPartition));
    });
    d.push_back(&f);
  }
  {
    using A = TypeSalle;
    // Declared without a filter, so all the rooms go out even when the export is restricted to one
    // establishment, and Motif reports a walk of the whole table.
    static F<TXiSalle> f(
        "ZYV_SALLE.DBF", [](B& b) { return b.FSalle; }, IndexCreationExport<TXiSalle>);
    f("IDENT", N, 10, "Identifiant de la salle", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "NOM", C, 15, "Nom de la salle", [](const A& a, const X&, B&) { return ValeurChaine(a.Nom); })(
        "CAPACITE", N, 3, "Capacité de la salle", [](const A&, const X&, B&) {
          // The capacity comes from the same function as the head counts, with the kind Salle, and
          // so depends on the current room and not on the article passed in.
          return ValeurNombre(EffectifRessourceCourante(G::Salle));
        })("SITE", N, 10, "Numéro du site de la salle", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeSite(b, a.NumeroSite));
    })("NBOCCUR", N, 5, "Nombre d'Occurence de la salle", [](const A& a, const X&, B&) {
      // Read from the article itself, whereas the teacher's NBOCCUR comes from the constraint
      // record.
      return ValeurNombre(a.NombreDOccurences);
    })("INFOS", C, 40, "Information de la salle", [](const A& a, const X&, B&) { return ValeurChaine(a.Infos); });
    d.push_back(&f);
  }
  {
    using A = TypeContrainteMatiereClasse;
    // A constraint has the fate of its class, so a filtered file names no class that the filter
    // has left out of the class file.
    static F<TXiContrainteMatiereClasse> f(
        "ZYV_CNTMATIERECLASSE.DBF", [](B& b) { return b.FContrainteMatiereClasse; },
        IndexCreationExport<TXiContrainteMatiereClasse>,
        [](B& b, uint32_t n) { return ClasseDeLEtablissement(b, b.FContrainteMatiereClasse->Get(n).NumeroClasse); });
    f("IDENT", N, 10, "Identifiant des contraintes matières, classes", [](const A& a, const X&, B&) {
      return ValeurNombre(a.Ident);
    })("CLASSE", N, 10, "Numéro de la classe", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeClasse(b, a.NumeroClasse));
    })("MATIERE1", N, 10, "Premier numéro matière", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere1));
    })("MATIERE2", N, 10, "Deuxième numéro matière", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere2));
    })("INCOMP", C, 15, "Incompatibilité des matières ", [](const A& a, const X&, B&) {
      // Written as a word and not as a number, in a column of 15 characters that a new word must
      // respect.
      return ValeurTexte(MotIncompatibilite(a.Incompatibilite));
    });
    d.push_back(&f);
  }
}

// Adds the three teacher relations, then the calendars. None of these files has a filter, so they
// go out whole under the establishment filter as well; a relation may then name a teacher that the
// filtered teacher file does not hold.
void FichiersRessources2(TDeclarationsExport& d) {
  {
    using A = TypeRelationProfMatiere;
    static F<TXiRelationProfMatiere> f(
        "ZYV_RELATIONPROFMATIERE.DBF", [](B& b) { return b.FRelationProfMatiere; },
        IndexCreationExport<TXiRelationProfMatiere>);
    f("IDENT", N, 10, "Identifiant des relations professeur, matière", [](const A& a, const X&, B&) {
      return ValeurNombre(a.Ident);
    })("PROFESSEUR", N, 10, "Numéro du professeur", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeProfesseur(b, a.NumeroProf));
    })("MATIERE", N, 10, "Numéro de la matière", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere));
    })("PRINCIP", N, 1, "Matière principal", [](const A& a, const X&, B&) {
      // Says whether this is the main subject of the teacher; the other subjects are records of
      // the same file with false here.
      return ValeurBooleen(a.MatierePrincipale);
    });
    d.push_back(&f);
  }
  {
    using A = TypeRelationProfNiveau;
    // Walked by teacher, then order, then level, not by creation. The order has no field of its
    // own in the file, so only the sequence of the records carries it, and another index would
    // lose it.
    static F<TXiRelationProfNiveau> f(
        "ZYV_RELATIONPROFNIVEAU.DBF", [](B& b) { return b.FRelationProfNiveau; },
        [](TXiRelationProfNiveau& t) -> TIndexXi* { return t.FIndexParProfOrdreEtNiveau; });
    f("IDENT", N, 10, "Identifiant des relations professeurs, niveau", [](const A& a, const X&, B&) {
      return ValeurNombre(a.Ident);
    })("PROFESSEUR", N, 10, "Numéro du professeurs", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeProfesseur(b, a.NumeroProf));
    })("NIVEAU", N, 10, "Numéro du niveau scolaire", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeNiveau(b, a.NumeroNiveau));
    });
    d.push_back(&f);
  }
  {
    using A = TypeRelationProfsIncompatibles;
    // Each stored article gives one record, with its two teachers in the order they are stored.
    // The mirrored pair is not added: an article for teachers 4 and 9 gives 4, 9 and no record 9,
    // 4.
    static F<TXiRelationProfsIncompatibles> f(
        "ZYV_PROFINCOMPATIBLE.DBF", [](B& b) { return b.FRelationProfsIncompatibles; },
        IndexCreationExport<TXiRelationProfsIncompatibles>);
    f("IDENT", N, 10, "Identifiant de l'incompatibilité entre professeur", [](const A& a, const X&, B&) {
      return ValeurNombre(a.Ident);
    })("PROF1", N, 10, "Premier professeur incompatible", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeProfesseur(b, a.NumeroProf1));
    })("PROF2", N, 10, "Deuxième professeur incompatible", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeProfesseur(b, a.NumeroProf2));
    });
    d.push_back(&f);
  }
  d.push_back(FichierCalendrier());
}

// Must run once only, since the functions it calls append fields to static objects. A second run
// would double the fields of each file.
TDeclarationsExport Construire() {
  TDeclarationsExport d;
  FichiersRessources1(d);
  FichiersRessources2(d);
  return d;
}

}  // namespace export_ressources

// The reference stays valid until the program ends, and so do the declarations its pointers lead
// to.
const TDeclarationsExport& DeclarationsFichiersRessources() {
  // Built at the first call and only then; this is what keeps Construire to a single run.
  static const TDeclarationsExport declarations = export_ressources::Construire();
  return declarations;
}

}  // namespace nv
