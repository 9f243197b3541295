// The setters of the nine product blocks, from one table of cases written from their tables of
// identifiers and keys: each change of the new-base values sends exactly one command with the
// setter's identifier and its keys and kinds in order (record setters: the changed fields only, after
// their index or copy); the command replayed on a second set of blocks leaves every block equal to
// the first; the same value again sends nothing and saves nothing for the transactions; a locally
// managed block stores without sending. Then the receiving side: indices out of range, a missing key,
// identifiers a block does not use.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/support/parametres_zyv_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_conseils.h"

namespace nv::test_setters_parametres_zyv {
namespace {

using namespace ::nv::test;

// Each suffix is joined to a key to give one expected entry: "GR" + C is "GR:TParametreCardinal".
// A suffix used alone, such as {B}, stands for a parameter with an empty key. The entries are
// compared as whole strings, so a right key with the wrong kind fails too.
const std::string B = ":TParametreBooleen";
const std::string E = ":TParametreInteger";
const std::string C = ":TParametreCardinal";
const std::string S = ":TParametreString";
const std::string R = ":TParametreReal";
const std::string D = ":TParametreDateTime";
const std::string L = ":TParametreInt64";
const std::string M = ":TParametreDomaine";
const std::string O = ":TParametreObject";

using Z = TBlocsZyv;

// One row of the table, read by both setter tests. They run Appel more than once, on the same
// blocks and on separate sets, so it must depend only on the blocks it is given.
struct CasSetter {
  // Shown only in the failure trace. Rows that call the same setter add what they change, so that
  // the failing one can be told apart.
  const char* Nom;
  std::function<void(Z&)> Appel;  // a change of the new-base values
  // Index of the one block that may change, save and send. It picks both the spy in Espions and
  // the name in Z::Noms.
  size_t Bloc;
  // Unique neither in the table nor in a block: 0 occurs in every block but the automatic tasks'
  // "3" style gaps aside, and the calculator has two rows for 1.
  int32_t Id;
  // Order counts, since the whole vector is compared with the keys of the command. An empty vector
  // means a command that carries no parameters.
  std::vector<std::string> Cles;
  // It also drops the check that the first call leaves the block different from the untouched
  // replica.
  bool SansComparaison = false;  // the command goes again with the same value
};

// A 1x1 BMP of 24 bits per pixel (14 + 40 + 4 bytes).
std::string PetitBmp(uint8_t ABleu) {
  // The file header takes 14 bytes: the two letters, the total size, four reserved bytes and the
  // offset of the pixels. All numbers in a BMP are little-endian.
  std::string o = "BM";
  AjouterPetitBoutiste<uint32_t>(o, 58);
  AjouterPetitBoutiste<uint32_t>(o, 0);
  // The pixels start after both headers: 14 + 40 = 54.
  AjouterPetitBoutiste<uint32_t>(o, 54);
  // The info header starts with its own length, 40 bytes, counting this field.
  AjouterPetitBoutiste<uint32_t>(o, 40);
  AjouterPetitBoutiste<int32_t>(o, 1);
  AjouterPetitBoutiste<int32_t>(o, 1);
  // One colour plane, then the bits per pixel. Both fields are 16 bits wide; writing them as 32
  // would shift all that follows.
  AjouterPetitBoutiste<uint16_t>(o, 1);
  AjouterPetitBoutiste<uint16_t>(o, 24);
  // Six zero fields of 4 bytes complete the info header: 4 + 4 + 4 + 2 + 2 + 24 = 40. A zero
  // compression field means plain pixels.
  for (int i = 0; i < 6; ++i) AjouterPetitBoutiste<uint32_t>(o, 0);
  // The pixel is stored blue, green, red, and the fourth byte pads the row to a multiple of four.
  // The braces build the string from a list of characters, so the zero bytes are kept; a C string
  // would stop at the first one.
  o += std::string{static_cast<char>(ABleu), 0, 0, 0};
  return o;
}

// The table is built at the first call and shared by reference afterwards. Its lambdas capture
// nothing, so no state passes from one test to the other through it. A new row must ask for values
// that differ from those of a new base, or no command is sent and the count of one fails, unless
// the setter always acts.
const std::vector<CasSetter>& Cas() {
  static const std::vector<CasSetter> cas = {
      // --- calculator ---
      {"SetOptionCalcul",
       [](Z& z) { z.Calculateur_()->SetOptionCalcul(TypeGenreOption::TrouProf, -12); },
       Z::Calculateur,
       0,
       {"GR" + C, "VL" + E}},
      {"SetOptionMultiCalcul, one bound",
       [](Z& z) { z.Calculateur_()->SetOptionMultiCalcul(3, 0, 7, 0); },
       Z::Calculateur,
       1,
       {"CR" + E, "FN" + E}},
      {"SetOptionMultiCalcul, three bounds",
       [](Z& z) { z.Calculateur_()->SetOptionMultiCalcul(9, 1, 2, 3); },
       Z::Calculateur,
       1,
       {"CR" + E, "DB" + E, "FN" + E, "PS" + E}},
      {"SetRegrouperAutourDemiPension",
       [](Z& z) { z.Calculateur_()->SetRegrouperAutourDemiPension(true); },
       Z::Calculateur,
       2,
       {B}},
      {"SetOptionsCalculQuinzaines",
       [](Z& z) {
         // The set of options travels as a single cardinal without a key, not as one parameter per
         // option.
         z.Calculateur_()->SetOptionsCalculQuinzaines({TypeOptionCalculQuinzaines::oqRepartirQuinzaineMemeMatiere});
       },
       Z::Calculateur,
       3,
       {C}},
      {"SetInfosPoids, afternoon only",
       [](Z& z) {
         // Starting from the values already held leaves the afternoon limit as the only
         // difference, so AM is the only key expected.
         TypeInfosPoids p = z.Calculateur_()->InfosPoids();
         p.LimiteApMidi = 6;
         z.Calculateur_()->SetInfosPoids(p);
       },
       Z::Calculateur,
       5,
       {"AM" + C}},
      {"SetInfosPoids, maximum and morning",
       [](Z& z) {
         // Four values are given but two keys are expected: 40 and 8 are changes, while the two
         // zeros equal what a new base holds and stay out of the command.
         z.Calculateur_()->SetInfosPoids({40, 8, 0, 0});
       },
       Z::Calculateur,
       5,
       {"MAX" + C, "MAT" + C}},
      {"SetJourneesAIgnorer",
       [](Z& z) { z.Calculateur_()->SetJourneesAIgnorer(TypeJoursSemaine{TypeJourSemaine{2}}); },
       Z::Calculateur,
       6,
       {C}},
      {"SetRepartitionServicesDP",
       [](Z& z) { z.Calculateur_()->SetRepartitionServicesDP(false); },
       Z::Calculateur,
       7,
       {B}},
      {"SetRegroupementRencontres",
       [](Z& z) { z.Calculateur_()->SetRegroupementRencontres({TypeElementRegroupementRencontre::rrProfs}); },
       Z::Calculateur,
       8,
       {C}},
      {"SetMaxContraintesParRessource",
       [](Z& z) { z.Calculateur_()->SetMaxContraintesParRessource(5); },
       Z::Calculateur,
       9,
       {C}},
      {"SetIndispANePasAppliquer",
       [](Z& z) { z.Calculateur_()->SetIndispANePasAppliquer({TypeDiagnostic::DiagIndisponibiliteSoupleSalle}); },
       Z::Calculateur,
       10,
       {L}},
      {"SetAssouplissement, second threshold only",
       [](Z& z) {
         // Only -3 differs from the values held, so S2 is the only field sent. GR goes first in
         // any case, because the receiver needs it to know which relaxation to change.
         z.Calculateur_()->SetAssouplissement(TypeGenreAssouplissement::aspSuccessionMatiere, {false, 0, 0, -3});
       },
       Z::Calculateur,
       11,
       {"GR" + C, "S2" + E}},
      {"SetAssouplissement, all four",
       [](Z& z) {
         // Here all four values differ from those held, so the command has five parameters: the
         // index GR, then AC, NB, S1 and S2.
         z.Calculateur_()->SetAssouplissement(TypeGenreAssouplissement::aspJoursEcourtesGarantisClasse,
                                              {true, 200, 5, 7});
       },
       Z::Calculateur,
       11,
       {"GR" + C, "AC" + B, "NB" + E, "S1" + E, "S2" + E}},
      {"SetViolationsActives", [](Z& z) { z.Calculateur_()->SetViolationsActives(true); }, Z::Calculateur, 12, {B}},
      {"SetEtalerCoursSurSemaine_Optim",
       [](Z& z) { z.Calculateur_()->SetEtalerCoursSurSemaine_Optim(true); },
       Z::Calculateur,
       13,
       {B}},
      {"SetAutoriserDepassementSeuils",
       [](Z& z) { z.Calculateur_()->SetAutoriserDepassementSeuils(true); },
       Z::Calculateur,
       14,
       {B}},
      {"SetPrioritesOptimisation, last choice",
       [](Z& z) {
         // The first two choices repeat those a new base holds for classes. Only the third
         // changes, hence P3 without P1 or P2, after the index GO.
         z.Calculateur_()->SetPrioritesOptimisation(
             TypeTypeOptim::ttoClasses,
             {TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoAucun});
       },
       Z::Calculateur,
       15,
       {"GO" + E, "P3" + E}},
      // --- configuration ---
      {"SetGestionParEleves", [](Z& z) { z.Configuration_()->SetGestionParEleves(true); }, Z::Configuration, 0, {B}},
      {"SetGenreAffichageEtRangRessourceEleve, rank only",
       [](Z& z) {
         // The display kind passed is the one already held, so GA is left out and only the rank 4
         // is sent.
         z.Configuration_()->SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve::greElevesDeClasse,
                                                                   4);
       },
       Z::Configuration,
       1,
       {"RS" + E}},
      {"SetGenreAffichageEtRangRessourceEleve, both",
       [](Z& z) {
         // Both values change, and the kind is expected before the rank.
         z.Configuration_()->SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve::greElevesDeNiveau,
                                                                   2);
       },
       Z::Configuration,
       1,
       {"GA" + C, "RS" + E}},
      {"SetGenreAffichageRessourceEleve",
       [](Z& z) {
         // This setter has its own identifier, 2, and sends the kind without a key, whereas the
         // combined setter sends it under identifier 1 with the key GA.
         z.Configuration_()->SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve::grePersonnalise);
       },
       Z::Configuration,
       2,
       {C}},
      {"SetRangRessourceEleve", [](Z& z) { z.Configuration_()->SetRangRessourceEleve(-1); }, Z::Configuration, 3, {E}},
      {"SetAfficherSequences", [](Z& z) { z.Configuration_()->SetAfficherSequences(true); }, Z::Configuration, 4, {B}},
      {"SetDisciplineProfesseurAffichee",
       [](Z& z) { z.Configuration_()->SetDisciplineProfesseurAffichee(true); },
       Z::Configuration,
       5,
       {B}},
      {"SetCommentaireBase",
       [](Z& z) { z.Configuration_()->SetCommentaireBase("Emploi du temps 2025"); },
       Z::Configuration,
       6,
       {S}},
      {"SetDeclencherAlerteImpression",
       [](Z& z) { z.Configuration_()->SetDeclencherAlerteImpression(false); },
       Z::Configuration,
       7,
       {B}},
      {"SetLimiteAlerteImpression",
       [](Z& z) { z.Configuration_()->SetLimiteAlerteImpression(250); },
       Z::Configuration,
       8,
       {E}},
      // --- GEP ---
      {"SetConformiteMEFSDepuisGEP", [](Z& z) { z.GEP_()->SetConformiteMEFSDepuisGEP(true); }, Z::GEP, 0, {B}},
      {"SetNumeroServiceGEPAGenerer", [](Z& z) { z.GEP_()->SetNumeroServiceGEPAGenerer(17); }, Z::GEP, 1, {C}},
      {"SetBaseCreeeAPartirDePROECO", [](Z& z) { z.GEP_()->SetBaseCreeeAPartirDePROECO(true); }, Z::GEP, 2, {B}},
      {"SetVersionImportGEP",
       [](Z& z) { z.GEP_()->SetVersionImportGEP(TypeVersionImportGEP::PROSEC); },
       Z::GEP,
       3,
       {C}},
      // --- site ---
      {"SetGenreActivation",
       [](Z& z) { z.Site_()->SetGenreActivation(TypeGenreActivation::SurPauses); },
       Z::Site,
       0,
       {C}},
      {"SetPause3Activation", [](Z& z) { z.Site_()->SetPause3Activation(true); }, Z::Site, 1, {"PAU" + C, "ACT" + B}},
      {"SetPause2Position", [](Z& z) { z.Site_()->SetPause2Position(6); }, Z::Site, 2, {"PAU" + C, "POS" + C}},
      {"SetMaxChangementsProfs",
       [](Z& z) { z.Site_()->SetMaxChangementsProfs(1); },
       Z::Site,
       3,
       {"GRES" + C, "MAX" + C}},
      {"SetMaxChangementsEleves",
       [](Z& z) { z.Site_()->SetMaxChangementsEleves(2); },
       Z::Site,
       3,
       {"GRES" + C, "MAX" + C}},
      // --- statistics ---
      {"SetCompterTrousAutourDPProf",
       [](Z& z) { z.Statistiques_()->SetCompterTrousAutourDPProf(false); },
       Z::Statistiques,
       0,
       {B}},
      {"SetCompterTrousAutourDPClasse",
       [](Z& z) { z.Statistiques_()->SetCompterTrousAutourDPClasse(false); },
       Z::Statistiques,
       1,
       {B}},
      // --- identity ---
      {"SetInfosLogoAfficherLeLogo",
       [](Z& z) { z.Identite_()->SetInfosLogoAfficherLeLogo(false); },
       Z::Identite,
       0,
       {B}},
      {"SetInfosLogoTailleR", [](Z& z) { z.Identite_()->SetInfosLogoTailleR(90); }, Z::Identite, 1, {C}},
      {"SetInfosLogoTailleB", [](Z& z) { z.Identite_()->SetInfosLogoTailleB(60); }, Z::Identite, 2, {C}},
      {"SetInfosLogoAfficherLeTexte",
       [](Z& z) { z.Identite_()->SetInfosLogoAfficherLeTexte(false); },
       Z::Identite,
       3,
       {B}},
      {"SetInfosLogoProportions", [](Z& z) { z.Identite_()->SetInfosLogoProportions(false); }, Z::Identite, 4, {B}},
      {"SetInfosLogoAffichageADroite",
       [](Z& z) { z.Identite_()->SetInfosLogoAffichageADroite(false); },
       Z::Identite,
       5,
       {B}},
      {"SetInfosLogoAffichageCadre",
       [](Z& z) { z.Identite_()->SetInfosLogoAffichageCadre(false); },
       Z::Identite,
       6,
       {B}},
      {"SetInfosLogoTexte",
       [](Z& z) { z.Identite_()->SetInfosLogoTexte(3, "Collège Jean Moulin"); },
       Z::Identite,
       7,
       {"IL" + C, "CL" + S}},
      {"SetInfosLogoAutorisationTexte",
       [](Z& z) { z.Identite_()->SetInfosLogoAutorisationTexte(5, false); },
       Z::Identite,
       8,
       {"IL" + C, "CL" + B}},
      {"SetInfosLogoPolice",
       [](Z& z) { z.Identite_()->SetInfosLogoPolice(2, "Serif"); },
       Z::Identite,
       9,
       {"IL" + C, "CL" + S}},
      {"SetInfosLogoHeight",
       [](Z& z) { z.Identite_()->SetInfosLogoHeight(1, 12); },
       Z::Identite,
       10,
       {"IL" + C, "CL" + E}},
      {"SetInfosLogoStyle",
       [](Z& z) { z.Identite_()->SetInfosLogoStyle(4, 3); },
       Z::Identite,
       11,
       {"IL" + C, "CL" + E}},
      {"SetInfosLogoCouleur",
       [](Z& z) { z.Identite_()->SetInfosLogoCouleur(2, 0xFF00); },
       Z::Identite,
       12,
       {"IL" + C, "CL" + E}},
      {"SetInfosLogoAlignementTexte",
       [](Z& z) { z.Identite_()->SetInfosLogoAlignementTexte(TypeAlignementTexte::Centre); },
       Z::Identite,
       13,
       {C}},
      {"SetBitmapLogo",
       [](Z& z) { z.Identite_()->SetBitmapLogo(TBitmapLogo::DepuisOctets(PetitBmp(7))); },
       Z::Identite,
       14,
       {O},
       true},
      // --- labels ---
      {"SetLibelleSemaineA", [](Z& z) { z.Libelle_()->SetLibelleSemaineA("Semaine A"); }, Z::Libelle, 0, {S}},
      {"SetLibelleSemaineB", [](Z& z) { z.Libelle_()->SetLibelleSemaineB("Semaine B"); }, Z::Libelle, 1, {S}},
      {"ReinitialiserLibellesHoraires",
       [](Z& z) { z.Libelle_()->ReinitialiserLibellesHoraires(); },
       Z::Libelle,
       3,
       {},
       true},
      {"SetHeureLibelleHoraire",
       [](Z& z) { z.Libelle_()->SetHeureLibelleHoraire(TypePositionPlage::H_Fin, 4, 10.25 / 24); },
       Z::Libelle,
       4,
       {"HORAIREPOS" + C, "HORAIREPLACE" + C, "HORAIREHEURE" + D}},
      {"SetAffichageHeureLibelleHoraire",
       [](Z& z) {
         // Three parameters locate the value (position, place and output) and come before the
         // visible flag. The same label can thus be set for the printer without touching the other
         // output.
         z.Libelle_()->SetAffichageHeureLibelleHoraire(TypePositionPlage::H_Debut, 1, TypeSortie::Imprimante, true);
       },
       Z::Libelle,
       5,
       {"HORAIREPOS" + C, "HORAIREPLACE" + C, "HORAIRESORTIE" + C, "HORAIREVISIBLE" + B}},
      {"SetStrHeureLibelleHoraire",
       [](Z& z) { z.Libelle_()->SetStrHeureLibelleHoraire(TypePositionPlage::H_Debut, 2, "8h30"); },
       Z::Libelle,
       7,
       {"HORAIREPOS" + C, "HORAIREPLACE" + C, "HORAIRESTRHEURE" + S}},
      {"SetStrSequence", [](Z& z) { z.Libelle_()->SetStrSequence(0, "M1"); }, Z::Libelle, 8, {"PL" + C, "ST" + S}},
      {"SetAffichageSequence",
       [](Z& z) { z.Libelle_()->SetAffichageSequence(9, TypeSortie::Ecran, false); },
       Z::Libelle,
       9,
       {"PL" + C, "TS" + C, "AF" + B}},
      {"SetRemplirSequencesParDefaut",
       [](Z& z) { z.Libelle_()->SetRemplirSequencesParDefaut(); },
       Z::Libelle,
       10,
       {},
       true},
      // --- properties ---
      {"SetMotDePasseConsult 1",
       [](Z& z) { z.Proprietes_()->SetMotDePasseConsult(MotDePasseCrypteDe("lune"), 1); },
       Z::Proprietes,
       0,
       {S}},
      {"SetMotDePasseConsult 2",
       [](Z& z) { z.Proprietes_()->SetMotDePasseConsult(MotDePasseCrypteDe("soleil"), 2); },
       Z::Proprietes,
       1,
       {S}},
      {"SetParametresFonctionnalitesConsult mode 1, weeks after only",
       [](Z& z) {
         // The mode is not among the expected keys: the identifier carries it, 2 for mode 1 and 3
         // for mode 2. The copy must come from the mode that is written, so that only the edited
         // field differs.
         TypeFonctionnalitesConsult f = z.Proprietes_()->FonctionnalitesConsultationMode1();
         f.FNbSemainesApres = 4;
         z.Proprietes_()->SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode1, f);
       },
       Z::Proprietes,
       2,
       {"NbSemainesApres" + C}},
      {"SetParametresFonctionnalitesConsult mode 2, first and last",
       [](Z& z) {
         // Two fields far apart in the record are changed together, which checks that the keys
         // follow the record's order and that the unchanged fields between them are skipped.
         TypeFonctionnalitesConsult f = z.Proprietes_()->FonctionnalitesConsultationMode2();
         f.FStructuresTRMD = true;
         f.FAvecBilanZYV = true;
         z.Proprietes_()->SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, f);
       },
       Z::Proprietes,
       3,
       {"StructuresTRMD" + B, "AvecBilanZYV" + B}},
      {"SetFichierRacineHTML",
       [](Z& z) { z.Proprietes_()->SetFichierRacineHTML("index.html"); },
       Z::Proprietes,
       4,
       {S}},
      {"SetValeurSeuilDEP", [](Z& z) { z.Proprietes_()->SetValeurSeuilDEP(3.0 / 24); }, Z::Proprietes, 7, {R}},
      {"SetDateMAJSMS", [](Z& z) { z.Proprietes_()->SetDateMAJSMS(EncoderDate(2024, 2, 2)); }, Z::Proprietes, 8, {D}},
      {"SetParamsVerrouSemaines, option only",
       [](Z& z) {
         // The empty domain equals the one held, so only the option is sent.
         z.Proprietes_()->SetParamsVerrouSemaines({TypeDomaine{}, true});
       },
       Z::Proprietes,
       9,
       {"ClotureAuto" + B}},
      {"SetParamsVerrouSemaines, domain only",
       [](Z& z) {
         // The reverse of the previous row: including 5 makes the domain differ, while the option
         // stays false and is left out.
         TypeDomaine d;
         d.Inclure(5);
         z.Proprietes_()->SetParamsVerrouSemaines({d, false});
       },
       Z::Proprietes,
       9,
       {"DomaineVerrou" + M}},
      // --- automatic tasks ---
      {"SetSauvegarde, date only",
       [](Z& z) {
         // The flag picks one of two copies of the record. Read and write use the same one, so the
         // date is the only change; CS is still sent, as the receiver cannot choose the copy
         // without it.
         TypeParametresSauvegarde s = z.TachesAuto_()->Sauvegarde(true);
         s.DateDerniereSauvegarde = EncoderDate(2024, 5, 1);
         z.TachesAuto_()->SetSauvegarde(true, s);
       },
       Z::TachesAuto,
       1,
       {"CS" + B, "DD" + D}},
      {"SetSauvegarde, every field",
       [](Z& z) {
         // The five values match the five keys after CS in order: true is AC, 2 is FR, the folder
         // is RE, 3 is CD and the date is DD. Each differs from the new-base value, or its key
         // would be missing.
         z.TachesAuto_()->SetSauvegarde(false, {true, 2, "/srv/sauvegardes", 3, EncoderDate(2024, 5, 1)});
       },
       Z::TachesAuto,
       1,
       {"CS" + B, "AC" + B, "FR" + E, "RE" + S, "CD" + E, "DD" + D}},
      {"SetSauvegardeCompteur",
       [](Z& z) { z.TachesAuto_()->SetSauvegardeCompteur(false, 9); },
       Z::TachesAuto,
       3,
       {"CS" + B, "CD" + E}},
      {"SetArchivage, options and folder",
       [](Z& z) {
         // Only the options and the folder are edited, so AC, HA and MX must not appear. The set
         // of options is sent as one cardinal.
         TypeArchivageAutomatique a = z.TachesAuto_()->Archivage(false);
         a.OptionsArchivage = {TypeOptionArchivage::oaAChaqueOuverture};
         a.Repertoire = "/srv/archives";
         z.TachesAuto_()->SetArchivage(false, a);
       },
       Z::TachesAuto,
       4,
       {"CS" + B, "OA" + C, "RE" + S}},
      {"SetArchivage, time and count",
       [](Z& z) {
         // With the next row's fields left alone, this row covers the keys the previous one lacks:
         // AC, HA for 60 and MX for 3. The two rows also use different copies.
         TypeArchivageAutomatique a = z.TachesAuto_()->Archivage(true);
         a.Activation = true;
         a.HeureArchivage = 60;
         a.NombreMax = 3;
         z.TachesAuto_()->SetArchivage(true, a);
       },
       Z::TachesAuto,
       4,
       {"CS" + B, "AC" + B, "HA" + C, "MX" + C}},
      {"SetExportationTamBrix, every field",
       [](Z& z) {
         // Seven values give seven keys after CS. The empty set and the false are sent as well,
         // under MO and HF: a value counts as changed when it differs from the one held, even if
         // it is empty or false.
         z.TachesAuto_()->SetExportationTamBrix(true, {true, {}, true, true, 600, false, TypeDuree::Create(0.5)});
       },
       Z::TachesAuto,
       0,
       {"CS" + B, "AC" + B, "MO" + C, "ON" + B, "TE" + B, "HE" + C, "HF" + B, "PE" + R}},
      {"SetExportationSocleEnt, partner only",
       [](Z& z) {
         // The partner alone changes in the copy read with false, so the command holds just CS and
         // TB.
         TypeExportAutoSocleEnt e = z.TachesAuto_()->ExportAutoSocleEnt(false);
         e.SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_KOSMOS;
         z.TachesAuto_()->SetExportationSocleEnt(false, e);
       },
       Z::TachesAuto,
       5,
       {"CS" + B, "TB" + C}},
  };
  return cas;
}

}  // namespace

// Each row goes through four steps in a fixed order: call the setter, check the command, replay it
// on the replica, then call again with the same value.
TEST(SettersParametresZyv, EachSetterSendsItsIdentifierAndKeysOnceAndAReplayGivesEqualBlocks) {
  for (const CasSetter& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    // New blocks for each row, so that a change made by one setter cannot hide or cause a
    // difference in the next.
    TBlocsZyv blocs;
    TBlocsZyv replique(false);
    // Both sets must start equal, or a later difference could not be put down to the setter. A
    // failed ASSERT leaves the whole test, so the remaining rows are not run.
    ASSERT_TRUE(blocs.Differences(replique).empty());
    c.Appel(blocs);
    std::vector<const TCommandeEspion*> commandes = blocs.Commandes();
    // An ASSERT, because the first command is read below and would not exist in an empty list.
    ASSERT_EQ(commandes.size(), 1u);
    // One command in all and one from the expected block: together they show that no other block
    // sent anything.
    EXPECT_EQ(blocs.Espions[c.Bloc]->Commandes.size(), 1u);
    EXPECT_EQ(commandes[0]->Id, c.Id);
    EXPECT_EQ(commandes[0]->Cles, c.Cles);
    EXPECT_EQ(blocs.Espions[c.Bloc]->Sauvegardes, 1);
    if (!c.SansComparaison) {
      // The list must hold the target's name and no other, so a setter that also alters a
      // neighbouring block fails here.
      EXPECT_EQ(blocs.Differences(replique), std::vector<std::string>{Z::Noms[c.Bloc]});
    }

    // The replay needs the recorded command, so it comes before the commands are cleared.
    blocs.Rejouer(replique);
    // The message lists the blocks that still differ, which points to a field that was stored but
    // not sent, or sent but not applied.
    EXPECT_TRUE(blocs.Differences(replique).empty()) << ::testing::PrintToString(blocs.Differences(replique));

    // The same value again: nothing sent and nothing saved, unless the setter always acts.
    blocs.OublierCommandes();
    // The blocks keep the state left by the first call, so the same lambda now asks for values
    // already held.
    c.Appel(blocs);
    EXPECT_EQ(blocs.Commandes().size(), c.SansComparaison ? 1u : 0u);
    // Clearing the commands does not reset this counter, so it covers both calls: 1 + 0 = 1 for a
    // setter that compares, 1 + 1 = 2 for one that always acts.
    EXPECT_EQ(blocs.Espions[c.Bloc]->Sauvegardes, c.SansComparaison ? 2 : 1);
  }
}

// The same table is used again, but identifiers and keys play no part here: only the stored values
// and the absence of commands are checked.
TEST(SettersParametresZyv, ALocallyManagedBlockStoresWithoutSending) {
  for (const CasSetter& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    TBlocsZyv blocs;
    TBlocsZyv temoin(false);
    // Every block is marked, not just the target, and before the call, so that no block has a
    // reason to send.
    for (auto& espion : blocs.Espions) espion->Locale = true;
    c.Appel(blocs);
    // The second set gets the same call without the local mark. Equal blocks then show that local
    // management changes the sending, not the stored value.
    c.Appel(temoin);
    EXPECT_TRUE(blocs.Commandes().empty());
    EXPECT_TRUE(blocs.Differences(temoin).empty());
  }
}

// --- the receiving side ------------------------------------------------------------------------------

TEST(SettersParametresZyv, AReceivedIndexOutOfRangeIsIgnored) {
  // One received command. Remplir fills its dictionary, and the handler is called directly,
  // without going through a setter.
  struct CasIndice {
    const char* Nom;
    size_t Bloc;
    int32_t Id;
    // The rows give generic lambdas; this signature fixes their parameter type to the dictionary.
    std::function<void(TDictionnaireParametres&)> Remplir;
  };
  // These helpers take the value first and the key second, like the functions they wrap. The rows
  // capture them by reference, so they must be declared before the table and outlive it.
  const auto cardinal = [](uint32_t v, const char* k) { return MakeCardinal(v, k); };
  const auto entier = [](int32_t v, const char* k) { return MakeInteger(v, k); };
  const std::vector<CasIndice> cas = {
      {"criterion 11", Z::Calculateur, 0,
       [&](auto& p) {
         // The index is the only thing wrong in such a row. It comes with a non-zero value, so a
         // handler that wrote it to some entry would probably leave a visible difference.
         p.AjouterParametre(cardinal(11, "GR"));
         p.AjouterParametre(entier(1, "VL"));
       }},
      {"multi-calculation criterion 0", Z::Calculateur, 1,
       [&](auto& p) {
         // Criteria are refused on both sides of their range: 0 here and 10 in the next row, while
         // the setter table uses 9 as a good one.
         p.AjouterParametre(entier(0, "CR"));
         p.AjouterParametre(entier(5, "DB"));
       }},
      {"multi-calculation criterion 10", Z::Calculateur, 1,
       [&](auto& p) {
         p.AjouterParametre(entier(10, "CR"));
         p.AjouterParametre(entier(5, "DB"));
       }},
      {"relaxation 11", Z::Calculateur, 11,
       [&](auto& p) {
         p.AjouterParametre(cardinal(11, "GR"));
         p.AjouterParametre(MakeBoolean(true, "AC"));
       }},
      {"optimisation kind 2", Z::Calculateur, 15,
       [&](auto& p) {
         p.AjouterParametre(entier(2, "GO"));
         p.AjouterParametre(entier(3, "P1"));
       }},
      {"optimisation kind -1", Z::Calculateur, 15,
       [&](auto& p) {
         // GO is a signed integer, so a negative index can really arrive and an upper bound alone
         // would not stop it. The indices sent as cardinals have no such case.
         p.AjouterParametre(entier(-1, "GO"));
         p.AjouterParametre(entier(3, "P1"));
       }},
      {"break 0", Z::Site, 1,
       [&](auto& p) {
         // Breaks count from 1: 0 and 4 are refused, while the setter table changes breaks 2 and
         // 3.
         p.AjouterParametre(cardinal(0, "PAU"));
         p.AjouterParametre(MakeBoolean(true, "ACT"));
       }},
      {"break 4", Z::Site, 2,
       [&](auto& p) {
         p.AjouterParametre(cardinal(4, "PAU"));
         p.AjouterParametre(cardinal(2, "POS"));
       }},
      {"resource kind 2", Z::Site, 3,
       [&](auto& p) {
         // Identifier 3 serves teachers and pupils alike, and GRES tells them apart. A third kind
         // must change neither limit.
         p.AjouterParametre(cardinal(2, "GRES"));
         p.AjouterParametre(cardinal(1, "MAX"));
       }},
      {"activation kind 3", Z::Site, 0, [&](auto& p) { p.AjouterParametre(cardinal(3, "")); }},
      {"logo line 0", Z::Identite, 7,
       [&](auto& p) {
         // Logo lines also count from 1, so 0 must not be taken as the first line.
         p.AjouterParametre(cardinal(0, "IL"));
         p.AjouterParametre(MakeChaine("x", "CL"));
       }},
      {"logo line 6", Z::Identite, 10,
       [&](auto& p) {
         p.AjouterParametre(cardinal(6, "IL"));
         p.AjouterParametre(entier(3, "CL"));
       }},
      {"logo font 3", Z::Identite, 9,
       [&](auto& p) {
         // The bound depends on the identifier: 3 is refused as a font here, though the setter
         // table accepts 3 as a line for the text.
         p.AjouterParametre(cardinal(3, "IL"));
         p.AjouterParametre(MakeChaine("Sans", "CL"));
       }},
      {"alignment 3", Z::Identite, 13, [&](auto& p) { p.AjouterParametre(cardinal(3, "")); }},
      {"import version 8", Z::GEP, 3, [&](auto& p) { p.AjouterParametre(cardinal(8, "")); }},
      {"time label place 21", Z::Libelle, 4,
       [&](auto& p) {
         p.AjouterParametre(cardinal(0, "HORAIREPOS"));
         p.AjouterParametre(cardinal(21, "HORAIREPLACE"));
         p.AjouterParametre(MakeDateTime(0.5, "HORAIREHEURE"));
       }},
      {"time label position 2", Z::Libelle, 7,
       [&](auto& p) {
         p.AjouterParametre(cardinal(2, "HORAIREPOS"));
         p.AjouterParametre(cardinal(0, "HORAIREPLACE"));
         p.AjouterParametre(MakeChaine("x", "HORAIRESTRHEURE"));
       }},
      {"time label without its time", Z::Libelle, 4,
       [&](auto& p) {
         // Both indices are present but HORAIREHEURE is missing. The command must be dropped
         // without an exception, unlike the tasks' missing CS in the last test, which raises.
         p.AjouterParametre(cardinal(0, "HORAIREPOS"));
         p.AjouterParametre(cardinal(1, "HORAIREPLACE"));
       }},
      {"sequence 10", Z::Libelle, 8,
       [&](auto& p) {
         // The setter table uses sequences 0 and 9, so 10 is the first index past the end.
         p.AjouterParametre(cardinal(10, "PL"));
         p.AjouterParametre(MakeChaine("X", "ST"));
       }},
      {"sequence output 2", Z::Libelle, 9,
       [&](auto& p) {
         p.AjouterParametre(cardinal(0, "PL"));
         p.AjouterParametre(cardinal(2, "TS"));
         p.AjouterParametre(MakeBoolean(false, "AF"));
       }},
      {"ENT partner 10", Z::TachesAuto, 5,
       [&](auto& p) {
         // CS is supplied so that the command gets as far as the partner; without a required key,
         // the row would not test the value 10.
         p.AjouterParametre(MakeBoolean(true, "CS"));
         p.AjouterParametre(cardinal(10, "TB"));
       }},
  };
  for (const CasIndice& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBlocsZyv blocs(false);
    TBlocsZyv temoin(false);
    TDictionnaireParametres parametres(true, false);
    c.Remplir(parametres);
    // No exception is expected either: one thrown here would fail the test before the comparison.
    blocs.Blocs[c.Bloc]->TraiterCommandeModification(c.Id, &parametres);
    EXPECT_TRUE(blocs.Differences(temoin).empty());
  }
}

// One set of blocks takes all the unused identifiers in turn and is compared once at the end, so a
// failure does not say which identifier caused it.
TEST(SettersParametresZyv, UnusedIdentifiersDoNothingAndAMissingRequiredKeyRaises) {
  TBlocsZyv blocs(false);
  TBlocsZyv temoin(false);
  TDictionnaireParametres parametres(true, false);
  // The dictionary is filled on purpose: an unnamed cardinal for handlers that read a single
  // value, and GR with VL, the keys of the calculator's command 0. A command wrongly handled would
  // then find something to store.
  parametres.AjouterParametre(MakeCardinal(5, ""));
  parametres.AjouterParametre(MakeInteger(7, "VL"));
  parametres.AjouterParametre(MakeCardinal(1, "GR"));
  // The calculator's 4 and the other blocks' unused identifiers.
  for (int32_t id : {4, 16, -1}) blocs.Calculateur_()->TraiterCommandeModification(id, &parametres);
  // The dictionary has no CS, so these calls also show that an unused identifier is passed over
  // without asking for the copy flag.
  for (int32_t id : {2, 15}) blocs.TachesAuto_()->TraiterCommandeModification(id, &parametres);
  for (int32_t id : {5, 6, 11}) blocs.Proprietes_()->TraiterCommandeModification(id, &parametres);
  // A gap inside the range: the setter table has 1 and 3 for the labels but no 2.
  blocs.Libelle_()->TraiterCommandeModification(2, &parametres);
  // From here on, each identifier is the one just after the block's last in the setter table, for
  // example 15 after 14 for the identity.
  blocs.Identite_()->TraiterCommandeModification(15, &parametres);
  blocs.Site_()->TraiterCommandeModification(4, &parametres);
  blocs.Statistiques_()->TraiterCommandeModification(2, &parametres);
  blocs.GEP_()->TraiterCommandeModification(4, &parametres);
  blocs.Configuration_()->TraiterCommandeModification(9, &parametres);
  EXPECT_TRUE(blocs.Differences(temoin).empty());

  // The tasks' copy flag is required.
  TDictionnaireParametres sansCopie(true, false);
  // The count is there but not the flag that chooses the copy, so the handler cannot tell which of
  // the two to change.
  sansCopie.AjouterParametre(MakeInteger(4, "CD"));
  // The kind of exception and its message are both given, so that another failure is not mistaken
  // for the missing key.
  AttendreErreur<EExceptionLectureFichier>(
      [&] {
        blocs.TachesAuto_()->TraiterCommandeModification(TParametresTachesAuto::idSetSauvegardeCompteur, &sansCopie);
      },
      MsgNomParametresInconnu);
}

}  // namespace nv::test_setters_parametres_zyv
