// The seven BEE files of a large school, shared by the benchmarks of the SCONET/BEE loading and of the SCONET
// import: valid against the shipped schemas of data/schema, 2,000 pupils with their addresses, options and class
// memberships, 4,000 responsibles with addresses and 4,000 links to pupils, 80 divisions with their MEF, 30 MEF and
// 40 subjects with their programmes, each MEF of its own training, each subject of its own management code,
// every division of the establishment (the UAJ "0751234A"). Header only.
#pragma once

#include <map>
#include <string>

namespace bench {

// Builds every file as one string in memory from loop indices alone, without randomness, so each
// call gives the same text. Small helpers write one code, element or address; `FichiersEcoleBEE`
// joins them into sections and wraps each file in the same header. The files refer to each other
// by codes rebuilt from a prefix and an index, so a prefix or a count changed in one loop must
// stay in step with the loops that cite it.
inline constexpr int NbElevesBEE = 2000;
// Twice the pupils: responsible i is linked to pupil i / 2, so a larger count would link to pupils
// that do not exist.
inline constexpr int NbResponsablesBEE = 4000;
inline constexpr int NbDivisionsBEE = 80;
inline constexpr int NbMEFBEE = 30;
// At least 10, since the programmes cite subjects 0 to 9 of each MEF.
inline constexpr int NbMatieresBEE = 40;

inline const char* const ParametresBEE =
    "<PARAMETRES><UAJ>0751234A</UAJ><ANNEE_SCOLAIRE>01/09/2009</ANNEE_SCOLAIRE><DATE_EXPORT>15/09/2009</DATE_EXPORT>"
    "<HORODATAGE>15/09/2009</HORODATAGE></PARAMETRES>\n";

// The number is not padded, so codes vary in length: "1001" with 3 gives "10013", with 12 gives
// "100112". They stay distinct under one prefix.
inline std::string CodeBEE(const char* APrefixe, int ANumero) { return APrefixe + std::to_string(ANumero); }

// The text goes in as it stands, with no XML escaping: a caller must not pass & or <.
inline std::string ElementBEE(const char* ANom, const std::string& ATexte) {
  return std::string("<") + ANom + ">" + ATexte + "</" + ANom + ">";
}

// The commune and country codes are those that BEE_GEOGRAPHIQUE declares; the number only varies
// the street line.
inline std::string AdresseBEE(const std::string& AId, int ANumero) {
  return "<ADRESSE ADRESSE_ID=\"" + AId + "\">\n" +
         ElementBEE("LIGNE1_ADRESSE", std::to_string(ANumero) + " RUE DES ESSAIS") +
         ElementBEE("CODE_POSTAL", "75003") + ElementBEE("CODE_PAYS", "100") +
         ElementBEE("CODE_COMMUNE_INSEE", "75056") + ElementBEE("LL_PAYS", "FRANCE") +
         ElementBEE("LIBELLE_POSTAL", "PARIS") + "</ADRESSE>\n";
}

// The seven files by root, their content.
inline std::map<std::string, std::string> FichiersEcoleBEE() {
  std::map<std::string, std::string> f;
  // Stores one complete document under its root's name; a second call with the same root would
  // replace the first.
  auto fichier = [&](const char* ARacine, const std::string& ADonnees) {
    f[ARacine] = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + ARacine + " VERSION=\"1.0\">\n" +
                 ParametresBEE + "<DONNEES>\n" + ADonnees + "</DONNEES>\n</" + ARacine + ">\n";
  };
  fichier(
      "BEE_GEOGRAPHIQUE",
      "<PAYS_NATIONALITES><PAYS_NATIONALITE>" + ElementBEE("CODE_PAYS", "100") + ElementBEE("LIBELLE_LONG", "FRANCE") +
          "</PAYS_NATIONALITE></PAYS_NATIONALITES><DEPARTEMENTS><DEPARTEMENT>" +
          ElementBEE("CODE_DEPARTEMENT_INSEE", "075") + "</DEPARTEMENT></DEPARTEMENTS><COMMUNES><COMMUNE>" +
          ElementBEE("CODE_COMMUNE_INSEE", "75056") + ElementBEE("LIBELLE_LONG", "PARIS") + "</COMMUNE></COMMUNES>\n");
  fichier("BEE_ETABLISSEMENTS", "<ETABLISSEMENTS><ETABLISSEMENT>" + ElementBEE("CODE_RNE", "0751234A") +
                                    "</ETABLISSEMENT></ETABLISSEMENTS>\n");
  fichier("BEE_COMMUN",
          "<UAJ>" + ElementBEE("ETAB_UAJ_ID", "0751234A") + ElementBEE("CODE_COMMUNE_INSEE", "75056") + "</UAJ>\n");
  std::string n = "<MEFS>";
  for (int i = 0; i < NbMEFBEE; ++i)
    n += "<MEF>" + ElementBEE("CODE_MEF", CodeBEE("1001", i)) + ElementBEE("FORMATION", CodeBEE("F", i)) +
         ElementBEE("LIBELLE_LONG", "MEF") + "</MEF>";
  n += "</MEFS>\n<MATIERES>";
  for (int i = 0; i < NbMatieresBEE; ++i)
    n += "<MATIERE>" + ElementBEE("CODE_MATIERE", CodeBEE("03", i)) + ElementBEE("CODE_GESTION", CodeBEE("G", i)) +
         ElementBEE("LIBELLE_COURT", " MAT ") + "</MATIERE>";
  n += "</MATIERES>\n<PROGRAMMES>";
  // Subjects 0 to 9 for every MEF, 300 programmes in all; subjects 10 to 39 are in none.
  for (int i = 0; i < NbMEFBEE; ++i)
    for (int j = 0; j < 10; ++j)
      n += "<PROGRAMME>" + ElementBEE("CODE_MEF", CodeBEE("1001", i)) + ElementBEE("CODE_MATIERE", CodeBEE("03", j)) +
           ElementBEE("HORAIRE", "1.5") + "</PROGRAMME>";
  // One entry for each remaining nomenclature, with the codes that the pupils, options, divisions
  // and responsibles cite below.
  n += "</PROGRAMMES>\n<MODALITES_ELECTION><MODALITE_ELECTION>" + ElementBEE("CODE_MODALITE_ELECT", "O") +
       "</MODALITE_ELECTION></MODALITES_ELECTION><REGIMES><REGIME>" + ElementBEE("CODE_REGIME", "2") +
       "</REGIME></REGIMES><LIENS_PARENTE><LIEN_PARENTE>" + ElementBEE("CODE_PARENTE", "10") +
       "</LIEN_PARENTE></LIENS_PARENTE><PROFESSIONS><PROFESSION>" + ElementBEE("CODE_PROFESSION", "10") +
       "</PROFESSION></PROFESSIONS><CONTRATS><CONTRAT>" + ElementBEE("CODE_CONTRAT", "10") + "</CONTRAT></CONTRATS>\n";
  fichier("BEE_NOMENCLATURES", n);
  std::string s = "<DIVISIONS>";
  // The structure code carries two trailing spaces here but none in the pupils' memberships: "D5
  // " against "D5" match only once trimmed. Division 35 takes MEF 35 % 30 = 5.
  for (int i = 0; i < NbDivisionsBEE; ++i)
    s += "<DIVISION>" + ElementBEE("CODE_STRUCTURE", CodeBEE("D", i) + "  ") + ElementBEE("CODE_CONTRAT", "10") +
         ElementBEE("CODE_RNE", "0751234A") + "<MEFS_APPARTENANCE><MEF_APPARTENANCE>" +
         ElementBEE("CODE_MEF", CodeBEE("1001", i % NbMEFBEE)) + "</MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>\n";
  fichier("BEE_STRUCTURES", s + "</DIVISIONS>\n");
  std::string e = "<ELEVES>\n";
  // Two pupils share an address: E6 and E7 both cite A3.
  for (int i = 0; i < NbElevesBEE; ++i)
    e += "<ELEVE ELEVE_ID=\"" + CodeBEE("E", i) + "\" ELENOET=\"" + std::to_string(i) + "\">" +
         ElementBEE("NOM", CodeBEE("NOM", i)) + ElementBEE("PRENOM", "PRENOM") +
         ElementBEE("DATE_NAISS", "12/03/1998") + ElementBEE("CODE_PAYS", "100") + ElementBEE("CODE_REGIME", "2") +
         ElementBEE("ADRESSE_ID", CodeBEE("A", i / 2)) + ElementBEE("CODE_MEF", CodeBEE("1001", i % NbMEFBEE)) +
         ElementBEE("CODE_COMMUNE_INSEE_NAISS", "75056") + "</ELEVE>\n";
  e += "</ELEVES>\n<OPTIONS>\n";
  for (int i = 0; i < NbElevesBEE; ++i)
    e += "<OPTION ELEVE_ID=\"" + CodeBEE("E", i) + "\"><OPTIONS_ELEVE>" + ElementBEE("NUM_OPTION", "1") +
         ElementBEE("CODE_MODALITE_ELECT", "O") + ElementBEE("CODE_MATIERE", CodeBEE("03", i % NbMatieresBEE)) +
         "</OPTIONS_ELEVE></OPTION>\n";
  e += "</OPTIONS>\n<STRUCTURES>\n";
  // 25 pupils a division. The pupil's MEF follows another modulus, so it can differ from the
  // division's: E80 is in D0 (MEF index 0) with MEF index 20.
  for (int i = 0; i < NbElevesBEE; ++i)
    e += "<STRUCTURES_ELEVE ELEVE_ID=\"" + CodeBEE("E", i) + "\"><STRUCTURE>" +
         ElementBEE("CODE_STRUCTURE", CodeBEE("D", i % NbDivisionsBEE)) + ElementBEE("TYPE_STRUCTURE", "D") +
         "</STRUCTURE></STRUCTURES_ELEVE>\n";
  e += "</STRUCTURES>\n<ADRESSES>\n";
  // One address for each pair of pupils, A0 to A999, matching the i / 2 above.
  for (int i = 0; i < NbElevesBEE / 2; ++i) e += AdresseBEE(CodeBEE("A", i), i);
  fichier("BEE_ELEVES", e + "</ADRESSES>\n");
  std::string r = "<PERSONNES>\n";
  for (int i = 0; i < NbResponsablesBEE; ++i)
    r += "<PERSONNE PERSONNE_ID=\"" + CodeBEE("P", i) + "\">" + ElementBEE("NOM", CodeBEE("NOM", i / 2)) +
         ElementBEE("PRENOM", "PRENOM") + ElementBEE("ADRESSE_ID", CodeBEE("R", i / 2)) +
         ElementBEE("CODE_PROFESSION", "10") + "</PERSONNE>\n";
  r += "</PERSONNES>\n<RESPONSABLES>\n";
  // Each pupil gets two responsibles of the pupil's own name, ranked 1 then 2: P6 and P7 go to E3,
  // with RESP_LEGAL 1 and 2.
  for (int i = 0; i < NbResponsablesBEE; ++i)
    r += "<RESPONSABLE_ELEVE>" + ElementBEE("ELEVE_ID", CodeBEE("E", i / 2)) +
         ElementBEE("PERSONNE_ID", CodeBEE("P", i)) + ElementBEE("RESP_LEGAL", std::to_string(1 + i % 2)) +
         ElementBEE("CODE_PARENTE", "10") + "</RESPONSABLE_ELEVE>\n";
  r += "</RESPONSABLES>\n<ADRESSES>\n";
  // The prefix R keeps these identifiers apart from the pupils' A addresses.
  for (int i = 0; i < NbResponsablesBEE / 2; ++i) r += AdresseBEE(CodeBEE("R", i), i);
  fichier("BEE_RESPONSABLES", r + "</ADRESSES>\n");
  // Iterating the map follows the alphabetical order of the roots, not the order of building:
  // BEE_COMMUN comes first.
  return f;
}

}  // namespace bench
