// The conformance test, which every declared table passes with no code of its own: the subjects and
// the two trial shapes (a block layout and a field-by-field one). A table issue adds its table here in
// one line and writes only its own rules elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/support/conformite_tables.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "storage/shared/net_table_cp_fichier_externe.h"
#include "storage/shared/net_table_drv_acte_medical.h"
#include "storage/shared/net_table_drv_autorisation_professeur.h"
#include "storage/shared/net_table_drv_disciplines.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_etiquette_cours.h"
#include "storage/shared/net_table_drv_examen_scolaire.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_internet.h"
#include "storage/shared/net_table_drv_lettres.h"
#include "storage/shared/net_table_drv_lieux_historiques.h"
#include "storage/shared/net_table_drv_medical.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_situations.h"
#include "storage/shared/net_table_drv_sms.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_professeurs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Runs the declaration check, then the modification check, then the storage check on one table.
// AArticle turns an index into a record, so each caller decides how its records differ from one
// index to the next. T has to be written out at the call: a lambda is not a std::function, so T
// cannot be deduced from AArticle, and once T is given the lambda converts.
template <class T>
void VerifierConformite(TXiClientServeur<T>& ATable, TBaseXi& ABase, TNetXi* ANetXi,
                        const std::function<T(int)>& AArticle) {
  VerifierDeclaration(ATable, ABase);
  VerifierModifications(ATable, ABase, AArticle);
  // A null ANetXi leaves out the storage check alone, and the test can still pass on the first
  // two. The name given to NetXi by the callers therefore matters as much as the table itself.
  if (ANetXi) VerifierStockage(ATable, *ANetXi, FormatterZYV());
}

// The pattern of the hand-written records below: initialise through the table, then derive the
// fields from i with moduli, so that empty and filled values, both booleans and several enum
// values come up within a few indexes.
TEST(Conformite, Matiere) {
  TStockageEssai f;
  VerifierConformite<TypeMatiere>(*f.Matieres(), *f.BaseXi, f.NetMatieres(), [&](int i) {
    TypeMatiere m;
    // Comes before the assignments, so that fields not set here keep what the table gives a new
    // record. Called after them, it could overwrite the values derived from i.
    f.Matieres()->InitialiserArticle(m);
    m.Libelle = "Libellé " + std::to_string(i);
    m.Code = "C" + std::to_string(i);
    // Odd indexes get a long label and even ones an empty string: i = 3 gives "Libellé long 3", i
    // = 4 gives "". Both the filled and the empty case are thus exercised.
    m.LibelleLong = i % 2 ? "Libellé long " + std::to_string(i) : "";
    m.CouleurMatiere = 1000 * i;
    m.EffectifParGroupe = static_cast<uint32_t>(i);
    return m;
  });
}

// The trial record with the block layout. It mixes a string, an enum, a boolean, a floating-point
// number, an integer and a wide bit pattern, so fields of different sizes follow one another.
TEST(Conformite, EssaiBloc) {
  TStockageEssai f;
  VerifierConformite<TypeEssaiBloc>(*f.BaseXi->FEssaiBloc, *f.BaseXi, f.NetXi("ESSAIBLOC"), [&](int i) {
    TypeEssaiBloc b;
    f.BaseXi->FEssaiBloc->InitialiserArticle(b);
    b.Nom = "Bloc é" + std::to_string(i);
    b.Genre = static_cast<TypeGenreEssaiStocke>(i % 3);
    b.Actif = i % 2 == 0;
    // Multiples of 1.25 are exact in binary for small i (i = 3 gives 3.75), so a value written and
    // read back can be compared without a tolerance.
    b.Coefficient = 1.25 * i;
    b.Rang = i % 4;
    // The pattern is 37 bits wide and moves left by 0 to 7, so it reaches at most bit 43 and loses
    // nothing in 64 bits. For i = 1 it is 0x3E01FE01FE. It always has bits above the 32nd, so a
    // field kept on 32 bits would show up as a difference.
    b.Semaines = 0x1F00FF00FFull << (i % 8);
    return b;
  });
}

// The trial record with the field-by-field layout. Its comment changes length from record to
// record, so a reader that took a wrong length would be out of step for the fields that come after
// it.
TEST(Conformite, EssaiChamps) {
  TStockageEssai f;
  VerifierConformite<TypeEssaiChamps>(*f.BaseXi->FEssaiChamps, *f.BaseXi, f.NetXi("ESSAICHAMPS"), [&](int i) {
    TypeEssaiChamps c;
    f.BaseXi->FEssaiChamps->InitialiserArticle(c);
    c.Nom = "Champ " + std::to_string(i);
    // Multiples of 3 have no comment. The others have 40 + i letters and an accented word: i = 1
    // gives 41 letters, i = 2 gives 42.
    c.Commentaire = i % 3 ? std::string(40 + i, 'x') + " élève" : "";
    c.Genre = static_cast<TypeGenreEssaiStocke>(i % 3);
    c.Actif = i % 2 == 1;
    // Gives negative values, exact in binary: i = 3 gives -1.5. For i = 0 the product is negative
    // zero, which equals 0.0 but has another bit pattern, so a comparison byte by byte would tell
    // them apart.
    c.Poids = -0.5 * i;
    c.Code = "K" + std::to_string(i);
    return c;
  });
}

// The medical acts and the external files.
TEST(Conformite, ActeMedical) {
  // The list names the instantiators of the storage tables this test uses. The table asked of
  // NetXi by name below goes with the one listed here, so the two must be changed together.
  TStockageTables f({&TInstanciateurActeMedical::Instancier});
  VerifierConformite<TypeActeMedical>(*f.BaseXi->FActeMedical, *f.BaseXi, f.NetXi("ACTEMEDICAL"), [&](int i) {
    TypeActeMedical a;
    f.BaseXi->FActeMedical->InitialiserArticle(a);
    // Multiples of 3 get a long label of 41 - i % 10 characters: i = 3 gives 37 letters and "3", i
    // = 0 gives 40 letters and "0". The length goes from 32 to 41, and two such indexes 30 apart
    // give the same label.
    a.Libelle = i % 3 ? "Acte é " + std::to_string(i) : std::string(40 - i % 10, 'a') + std::to_string(i % 10);
    return a;
  });
}

TEST(Conformite, FichierExterne) {
  TStockageTables f({&TInstanciateurFichierExterneDRV::Instancier});
  VerifierConformite<TypeFichierExterne>(*f.BaseXi->FFichierExterne, *f.BaseXi, f.NetXi("FICHIEREXTERNE"), [&](int i) {
    TypeFichierExterne e;
    f.BaseXi->FFichierExterne->InitialiserArticle(e);
    // Alternates between the values 2 and 3; 0 and 1 are not used by these records.
    e.Genre = 2 + i % 2;
    e.CheminRelatif = "Dossier " + std::to_string(i) + "/lettre é.rtf";
    // 2 to the power 33 plus i is 8589934592 + i, too large for 32 bits, so a truncated size would
    // not read back equal. The int64_t is needed because shifting a 32-bit int by 33 is undefined.
    e.Taille = (int64_t{1} << 33) + i;
    // Odd indexes have a checksum of 32 characters, even ones an empty one.
    e.Checksum = i % 2 ? std::string(32, 'A') : "";
    return e;
  });
}

// The geography, establishment, discipline, national structure and family tables.
TEST(Conformite, GeographieEtEtablissements) {
  // Six tables are checked one after the other on a single base, and each has its instantiator in
  // this list. None of the records below sets a reference to another table, so no row has to be
  // created beforehand.
  TStockageTables f({&TInstanciateurDepartement::Instancier, &TInstanciateurVille::Instancier,
                     &TInstanciateurZone::Instancier, &TInstanciateurCoordonnees::Instancier,
                     &TInstanciateurGenreEtablissement::Instancier, &TInstanciateurEtablissement::Instancier});
  TBaseXiDrv& b = *f.BaseXi;
  VerifierConformite<TypeDepartement>(*b.FDepartement, b, f.NetXi("DEPARTEMENT"), [&](int i) {
    TypeDepartement d;
    b.FDepartement->InitialiserArticle(d);
    // Starting from 100 keeps the code at three digits for i from 0 to 899: i = 5 gives "105".
    // From i = 900 it would take four.
    d.Code = TypeChaineCourte3(std::to_string(100 + i));
    d.Libelle = TypeChaineCourte30("Département " + std::to_string(i));
    return d;
  });
  VerifierConformite<TypeVille>(*b.FVille, b, f.NetXi("VILLE"), [&](int i) {
    TypeVille v;
    b.FVille->InitialiserArticle(v);
    v.Libelle = "Ville é " + std::to_string(i);
    // Odd indexes get a five-digit code (i = 1 gives "69001") and even ones none.
    v.CodeCommuneInsee = i % 2 ? std::to_string(69000 + i) : "";
    return v;
  });
  VerifierConformite<TypeZone>(*b.FZone, b, f.NetXi("ZONE"), [&](int i) {
    TypeZone z;
    b.FZone->InitialiserArticle(z);
    z.Libelle = TypeChaineCourte20("Zone " + std::to_string(i));
    return z;
  });
  VerifierConformite<TypeCoordonnees>(*b.FCoordonnees, b, f.NetXi("COORDONNEES"), [&](int i) {
    TypeCoordonnees c;
    b.FCoordonnees->InitialiserArticle(c);
    c.Adresse1 = std::to_string(i) + " rue Neuve";
    c.EMail = i % 2 ? "a" + std::to_string(i) + "@b.fr" : "";
    c.TelephonePortable.Numero = "06" + std::to_string(i);
    // This flag follows i % 3 and the next one i % 2, so their four combinations all occur from i
    // = 0 to 3: both true, both false, only the second, only the first.
    c.AdressePrivee = i % 3 == 0;
    c.SMSAutorise = i % 2 == 0;
    return c;
  });
  VerifierConformite<TypeGenreEtablissement>(*b.FGenreEtablissement, b, f.NetXi("GENREETABLISSEMENT"), [&](int i) {
    TypeGenreEtablissement g;
    b.FGenreEtablissement->InitialiserArticle(g);
    g.Libelle = TypeChaineCourte25("Genre " + std::to_string(i));
    return g;
  });
  VerifierConformite<TypeEtablissement>(*b.FEtablissement, b, f.NetXi("ETABLISSEMENT"), [&](int i) {
    TypeEtablissement e;
    b.FEtablissement->InitialiserArticle(e);
    e.Nom = "Établissement " + std::to_string(i);
    // For odd indexes up to 8999 the number has eight characters: i = 1 gives "0691001X". Even
    // indexes leave it empty.
    e.NumeroRNE = i % 2 ? "069" + std::to_string(1000 + i) + "X" : "";
    // Odd indexes hold a set of one use and even ones the empty set. Both branches name the set
    // type because a conditional expression needs a common type, which bare braces cannot give.
    e.Utilisation = i % 2 ? TypeUtilisationsEtablissement{TypeUtilisationEtablissement::UE_Accueil}
                          : TypeUtilisationsEtablissement{};
    e.Statut = i % 2 ? TypeStatutEtablissement::SE_Prive : TypeStatutEtablissement::SE_Public;
    return e;
  });
}

// The divisions and groups refer to an establishment of the base and to a contract, so these rows
// are created before any check begins. The other tables here are filled without references.
TEST(Conformite, DisciplinesStructuresEtSituations) {
  TStockageTables f({&TInstanciateurDisciplineGEP::Instancier, &TInstanciateurDiscipline::Instancier,
                     &TInstanciateurDivisionGEP::Instancier, &TInstanciateurGroupeGEP::Instancier,
                     &TInstanciateurProfession::Instancier, &TInstanciateurSituation::Instancier,
                     &TInstanciateurRelationProfessionSituation::Instancier});
  TBaseXiDrv& b = *f.BaseXi;
  TypeEtablissement e;
  b.FEtablissement->InitialiserArticle(e);
  TypeEtablissementBase eb;
  b.FEtablissementBase->InitialiserArticle(eb);
  // The order matters: the establishment is created first, because the row of the base stores its
  // number, and that row is in turn created before its own number can be handed to the divisions
  // and groups.
  eb.NumeroEtablissement = b.FEtablissement->CreerCS(e);
  const uint32_t etablissementBase = b.FEtablissementBase->CreerCS(eb);
  TypeContrat contrat;
  b.FContrat->InitialiserArticle(contrat);
  contrat.Code = TypeChaineCourte1("P");
  // One contract serves all the divisions and groups. These records thus differ by their own
  // fields, not by what they refer to.
  const uint32_t numeroContrat = b.FContrat->CreerCS(contrat);
  VerifierConformite<TypeDisciplineGEP>(*b.FDisciplineGEP, b, f.NetXi("DISCIPLINEGEP"), [&](int i) {
    TypeDisciplineGEP d;
    b.FDisciplineGEP->InitialiserArticle(d);
    // A letter and three digits, so four characters while i stays below 900: i = 7 gives "L107".
    d.Nom = TypeChaineCourte5("L" + std::to_string(100 + i));
    d.Libelle = TypeChaineCourte10("Lib " + std::to_string(i));
    return d;
  });
  VerifierConformite<TypeDiscipline>(*b.FDiscipline, b, f.NetXi("DISCIPLINE"), [&](int i) {
    TypeDiscipline d;
    b.FDiscipline->InitialiserArticle(d);
    d.Nom = TypeChaineCourte8("D" + std::to_string(i));
    d.Libelle = TypeChaineCourte15("Discipline " + std::to_string(i));
    return d;
  });
  VerifierConformite<TypeDivisionGEP>(*b.FDivisionGEP, b, f.NetXi("DIVISIONGEP"), [&](int i) {
    TypeDivisionGEP d;
    b.FDivisionGEP->InitialiserArticle(d);
    d.Nom = TypeChaineCourte16("Division " + std::to_string(i));
    d.Effectif = static_cast<uint32_t>(20 + i);
    d.Partie = i % 2 == 0;
    d.NumeroEtablissementBase = etablissementBase;
    d.NumeroContrat = numeroContrat;
    return d;
  });
  VerifierConformite<TypeGroupeGEP>(*b.FGroupeGEP, b, f.NetXi("GROUPEGEP"), [&](int i) {
    TypeGroupeGEP g;
    b.FGroupeGEP->InitialiserArticle(g);
    g.Nom = TypeChaineCourte16("Groupe " + std::to_string(i));
    g.Traite = i % 2 == 1;
    g.NumeroEtablissementBase = etablissementBase;
    g.NumeroContrat = numeroContrat;
    return g;
  });
  VerifierConformite<TypeSituation>(*b.FSituation, b, f.NetXi("SITUATION"), [&](int i) {
    TypeSituation s;
    b.FSituation->InitialiserArticle(s);
    s.LibelleLong = "Situation " + std::to_string(i);
    s.CodeSconet = std::to_string(i);
    return s;
  });
  VerifierConformite<TypeProfession>(*b.FProfession, b, f.NetXi("PROFESSION"), [&](int i) {
    TypeProfession p;
    b.FProfession->InitialiserArticle(p);
    p.LibelleLong = TypeChaineCourte40("Profession " + std::to_string(i));
    // The remainder keeps the code to one or two digits, so it repeats from i = 100 on: 7 and 107
    // both give "7". The long label still tells the two records apart.
    p.CodeSconet = TypeChaineCourte2(std::to_string(i % 100));
    return p;
  });
}

// The teachers, each with the mandatory references of a base: the definitive status, the empty subject,
// profile 1, one constraints record and three logins (shared by all).
TEST(Conformite, Professeur) {
  // A named local, so it lasts until the end of the test; a temporary would be gone after this
  // statement. Being declared before the storage, it is also destroyed after it, as locals go in
  // reverse order.
  TChiffrementTestInstalle chiffrement;
  TStockageTables f({&TInstanciateurProfesseur::Instancier});
  TBaseXiDrv& b = *f.BaseXi;
  // Must precede the checks, since the records below are built on the base as it stands and set
  // only the constraints and logins themselves.
  CreerReferencesProfesseur(b);
  TypeContraintesProfesseur contraintes;
  b.FContraintesProfesseur->InitialiserArticle(contraintes);
  const uint32_t numeroContraintes = b.FContraintesProfesseur->CreerCS(contraintes);
  uint32_t logins[3];
  // Fills all three entries, with the logins "PROF0", "PROF1" and "PROF2". They are distinct, so
  // that two login fields of a teacher exchanged in storage would be noticed.
  for (uint32_t i = 0; i < 3; ++i) {
    TypeAuthentifiant login;
    b.FAuthentifiant->InitialiserArticle(login);
    ChaineVersLoginCrypte(login.Login, "PROF" + std::to_string(i));
    logins[i] = b.FAuthentifiant->CreerCS(login);
  }
  VerifierConformite<TypeProfesseur>(*b.FProfesseur, b, f.NetXi("PROFESSEUR"), [&](int i) {
    TypeProfesseur p;
    b.FProfesseur->InitialiserArticle(p);
    p.Nom = "Professeur é" + std::to_string(i);
    p.Prenom = i % 2 ? "Anne" : "";
    p.NombreDoccurences = static_cast<uint32_t>(1 + i % 3);
    // The length goes from 0 to 254 and starts again: i = 254 gives 254 letters, i = 255 an empty
    // comment. It never reaches 255 characters.
    p.Commentaire = std::string(static_cast<size_t>(i % 255), 'c');
    p.NoteInspection = 0.5 * i;
    p.Support = static_cast<TypeSupport>(i % 3);
    // Writes one element, from 0 to 10, and leaves the others as initialised: i = 13 puts 13 in
    // element 2. The place and the value both change, so a shifted array would not compare equal.
    p.TentativeConnexionCompteAvecEchec[i % 11] = static_cast<uint16_t>(i);
    p.NumeroContraintes = numeroContraintes;
    p.NumeroAuthentifiant = logins[0];
    p.NumeroAuthentifiantENT = logins[1];
    p.NumeroAuthentifiantVestrel = logins[2];
    return p;
  });
}

// The medical items and files, the course labels, the exams, the family links, the file places, the
// former pupils and the web tables without references.
TEST(Conformite, InfoMedicale) {
  TStockageTables f({&TInstanciateurInfoMedicale::Instancier});
  VerifierConformite<TypeInfoMedicale>(*f.BaseXi->FInfoMedicale, *f.BaseXi, f.NetXi("INFOMEDICALE"), [&](int i) {
    TypeInfoMedicale a;
    f.BaseXi->FInfoMedicale->InitialiserArticle(a);
    a.Libelle = "Info é " + std::to_string(i);
    // Three kinds here and two values of the flag below give six combinations, all met within six
    // consecutive indexes.
    a.TypeInfo = static_cast<TypeGenreInfoMedicale>(i % 3);
    a.Alimentaire = i % 2 == 0;
    return a;
  });
}

TEST(Conformite, DossierMedical) {
  TStockageTables f({&TInstanciateurDossierMedical::Instancier});
  VerifierConformite<TypeDossierMedical>(*f.BaseXi->FDossierMedical, *f.BaseXi, f.NetXi("DOSSIERMEDICAL"), [&](int i) {
    TypeDossierMedical a;
    f.BaseXi->FDossierMedical->InitialiserArticle(a);
    a.NomMedecin = "Dr " + std::to_string(i);
    a.TelephoneMedecin = std::to_string(100 * i);
    a.HospitatlisationAutorise = i % 2 == 1;
    // 300 characters is more than a length held on one byte can count, so this comment needs a
    // wider one. Multiples of 3 test the empty comment.
    a.Commentaire = i % 3 ? std::string(300, 'c') : "";
    a.CommentaireParent = "Parent é";
    return a;
  });
}

TEST(Conformite, EtiquetteCours) {
  TStockageTables f({&TInstanciateurEtiquetteCours::Instancier});
  VerifierConformite<TypeEtiquetteCours>(*f.BaseXi->FEtiquetteCours, *f.BaseXi, f.NetXi("ETIQUETTECOURS"), [&](int i) {
    TypeEtiquetteCours a;
    f.BaseXi->FEtiquetteCours->InitialiserArticle(a);
    a.Raison = "Raison " + std::to_string(i);
    // Ten codes only, so they repeat: 3 and 13 both give "C3", while the reason stays different.
    // Two records with the same code must therefore be accepted.
    a.Code = "C" + std::to_string(i % 10);
    // Only two entries of the array indexed by resource kind are set; the others keep their
    // initial value. The second is empty for even i, so a filled entry also stands beside an empty
    // one.
    a.Libelles[TypeGenreRessource::Professeur] = "Prof " + std::to_string(i);
    a.Libelles[TypeGenreRessource::Salle] = i % 2 ? "Salle é" : "";
    return a;
  });
}

TEST(Conformite, ExamenScolaire) {
  TStockageTables f({&TInstanciateurExamenScolaire::Instancier});
  VerifierConformite<TypeExamenScolaire>(*f.BaseXi->FExamenScolaire, *f.BaseXi, f.NetXi("EXAMENSCOLAIRE"), [&](int i) {
    TypeExamenScolaire a;
    f.BaseXi->FExamenScolaire->InitialiserArticle(a);
    // Four abbreviations shared by all the exams: 1 and 5 both give "A1". The long label, which
    // takes the whole index, is what separates them.
    a.Abreviation = TypeChaineCourte20("A" + std::to_string(i % 4));
    a.LibelleLong = TypeChaineCourte80("Long " + std::to_string(i));
    a.LibelleOption = TypeChaineCourte50(i % 2 ? "Option é" : "");
    return a;
  });
}

TEST(Conformite, LienParente) {
  TStockageTables f({&TInstanciateurLienParente::Instancier});
  VerifierConformite<TypeLienParente>(*f.BaseXi->FLienParente, *f.BaseXi, f.NetXi("LIENPARENTE"), [&](int i) {
    TypeLienParente a;
    f.BaseXi->FLienParente->InitialiserArticle(a);
    a.LibelleLong = TypeChaineCourte40("Lien é " + std::to_string(i));
    a.LibelleCourt = TypeChaineCourte10("L" + std::to_string(i));
    // One digit, to stay within a single character: i = 12 gives "2". The labels above use the
    // full index and remain distinct.
    a.CodeSconet = TypeChaineCourte1(std::to_string(i % 10));
    return a;
  });
}

TEST(Conformite, LieuDossier) {
  TStockageTables f({&TInstanciateurLieuDossier::Instancier});
  VerifierConformite<TypeLieuDossier>(*f.BaseXi->FLieuDossier, *f.BaseXi, f.NetXi("LIEUDOSSIER"), [&](int i) {
    TypeLieuDossier a;
    f.BaseXi->FLieuDossier->InitialiserArticle(a);
    a.GenreLieu = static_cast<TypeGenreLieuDossier>(i % 2);
    a.Nom = "Lieu " + std::to_string(i);
    return a;
  });
}

TEST(Conformite, EleveHistorique) {
  TStockageTables f({&TInstanciateurEleveHistorique::Instancier});
  VerifierConformite<TypeEleveHistorique>(*f.BaseXi->FEleveHistorique, *f.BaseXi, f.NetXi("ELEVEHISTORIQUE"),
                                          [&](int i) {
                                            TypeEleveHistorique a;
                                            f.BaseXi->FEleveHistorique->InitialiserArticle(a);
                                            // Namesakes on purpose of the remainder: 1 and 4 are
                                            // both "Nom 1" but have different first names and
                                            // birth dates.
                                            a.Nom = "Nom " + std::to_string(i % 3);
                                            a.Prenom = "Prénom " + std::to_string(i);
                                            a.DateDeNaissance = 38000 + i;
                                            return a;
                                          });
}

TEST(Conformite, InternetEvenement) {
  TStockageTables f({&TInstanciateurInternetEvenement::Instancier});
  VerifierConformite<TypeInternetEvenement>(*f.BaseXi->FInternetEvenement, *f.BaseXi, f.NetXi("INTERNETEVENEMENT"),
                                            [&](int i) {
                                              TypeInternetEvenement a;
                                              f.BaseXi->FInternetEvenement->InitialiserArticle(a);
                                              a.Titre = TypeChaineCourte50("Événement " + std::to_string(i));
                                              a.DateDeDebut = 46000 + i;
                                              a.Couleur = 1000 * i;
                                              a.IdentZYVSession = static_cast<uint32_t>(7 * i);
                                              // Adds one audience, numbered 0 to 7, to the set the
                                              // initialisation left: i = 10 adds number 2. Eight
                                              // consecutive indexes go through the eight values.
                                              a.ListePublics.Inclure(static_cast<TypeGenreInternetPublic>(i % 8));
                                              return a;
                                            });
}

// The logins, the staff and teachers' rights profiles and the staff administration tables, with
// records made valid by the keys and references of the shared tables.
template <class T>
void VerifierConformiteFabriquee(TStockageTables& f, TXiClientServeur<T>& ATable, const char* ADonnee) {
  // Adds the table name to any failure message raised until the function returns. A test calls
  // this function for several tables in a row, and without it the failing one would be hard to
  // find.
  SCOPED_TRACE(ADonnee);
  // Made once for the table and kept outside the lambda, so one maker produces all its records and
  // anything it remembers carries over from one to the next.
  TFabriqueArticles fabrique(*f.BaseXi);
  // The index is ignored: the differences between records come from the maker, not from i. ADonnee
  // is also the name the storage table is looked up by, so it is more than a label for messages.
  VerifierConformite<T>(ATable, *f.BaseXi, f.NetXi(ADonnee), [&](int) { return fabrique.Article(ATable); });
}

TEST(Conformite, TablesDuPersonnel) {
  TChiffrementTestInstalle chiffrement;
  TStockageTables f({&TInstanciateurAuthentifiant::Instancier, &TInstanciateurAutorisationPersonnel::Instancier,
                     &TInstanciateurStatut::Instancier, &TInstanciateurModaliteAffectation::Instancier,
                     &TInstanciateurModaliteService::Instancier, &TInstanciateurNatureSupport::Instancier,
                     &TInstanciateurProfesseurGEP::Instancier, &TInstanciateurPersonnel::Instancier,
                     &TInstanciateurAutorisationProfesseur::Instancier});
  // Filled by hand rather than by the maker, with a login and a password that both follow i and
  // are converted to their encrypted form before the record is returned.
  VerifierConformite<TypeAuthentifiant>(*f.BaseXi->FAuthentifiant, *f.BaseXi, f.NetXi("AUTHENTIFIANT"), [&](int i) {
    TypeAuthentifiant a;
    f.BaseXi->FAuthentifiant->InitialiserArticle(a);
    ChaineVersLoginCrypte(a.Login, "login" + std::to_string(i));
    ChaineVersMotDePasseCrypte(a.MotDePasse, "mdp" + std::to_string(i));
    a.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(i % 4);
    a.MasquerMDP = i % 2 == 0;
    // The half is exact in binary and must survive the round trip: i = 2 gives 45002.5, which a
    // field holding whole numbers would lose.
    a.DateModifMDP = 45000.5 + i;
    return a;
  });
  // From here each line pairs a table with its storage name, and the instantiator of each is in
  // the list above. A table added here needs all three.
  VerifierConformiteFabriquee(f, *f.BaseXi->FAutorisationPersonnel, "AUTORISATIONPERSONNEL");
  VerifierConformiteFabriquee(f, *f.BaseXi->FStatut, "STATUT");
  VerifierConformiteFabriquee(f, *f.BaseXi->FModaliteAffectation, "MODALITEAFFECTATION");
  VerifierConformiteFabriquee(f, *f.BaseXi->FModaliteService, "MODALITESERVICE");
  VerifierConformiteFabriquee(f, *f.BaseXi->FNatureSupport, "NATURESUPPORT");
  VerifierConformiteFabriquee(f, *f.BaseXi->FProfesseurGEP, "PROFESSEURGEP");
  VerifierConformiteFabriquee(f, *f.BaseXi->FPersonnel, "PERSONNEL");
  VerifierConformiteFabriquee(f, *f.BaseXi->FAutorisationProfesseur, "AUTORISATIONPROFESSEUR");
}

// Shared by the two tests below. It holds only function pointers and is constant, so no record
// passes from one test to the other: each builds its own storage from it.
const std::vector<TNetBaseTables::TInstanciation> TablesMessages = {
    &TInstanciateurFichierExterneDRV::Instancier, &TInstanciateurLettreType::Instancier,
    &TInstanciateurLettreEnvoyee::Instancier, &TInstanciateurSMSType::Instancier, &TInstanciateurSMSEnvoye::Instancier};

// The letters and SMS of the products; the sent messages to a training-period master, whose genre has
// no table and who has no number (references by genre are the storage's own tests).
TEST(Conformite, LettresEtSMS) {
  TChiffrementTestInstalle chiffrement;
  TStockageTables f(TablesMessages);
  VerifierConformiteFabriquee(f, *f.BaseXi->FSMSType, "SMSTYPE");
  // A second maker, since the one used for the SMS templates lived inside the helper. The three
  // checks below share it and adjust its records before returning them, which the helper does not
  // allow.
  TFabriqueArticles fabrique(*f.BaseXi);
  // A template read from a file is marked as such.
  VerifierConformite<TypeLettreType>(*f.BaseXi->FLettreType, *f.BaseXi, f.NetXi("LETTRETYPE"), [&](int) {
    TypeLettreType a = fabrique.Article(*f.BaseXi->FLettreType);
    a.EstExtrait = true;
    return a;
  });
  VerifierConformite<TypeLettreEnvoyee>(*f.BaseXi->FLettreEnvoyee, *f.BaseXi, f.NetXi("LETTREENVOYEE"), [&](int) {
    TypeLettreEnvoyee a = fabrique.Article(*f.BaseXi->FLettreEnvoyee);
    // Has to follow the call to the maker, whose choice of recipient and target it replaces. The
    // chained assignment gives both the same genre, and the next line clears both numbers, so the
    // two pairs stay consistent.
    a._GenreDestinataire = a._GenreCible = 5;
    a.NumeroDestinataire = a.NumeroCible = 0;
    return a;
  });
  VerifierConformite<TypeSMSEnvoye>(*f.BaseXi->FSMSEnvoye, *f.BaseXi, f.NetXi("SMSENVOYE"), [&](int) {
    TypeSMSEnvoye a = fabrique.Article(*f.BaseXi->FSMSEnvoye);
    // Same replacement as for the letters, on genre and number together; changing only one would
    // leave a number chosen for another genre.
    a._GenreDestinataire = a._GenreCible = 5;
    a.NumeroDestinataire = a.NumeroCible = 0;
    return a;
  });
}

// The sent letters and SMS as the maker makes them: to a guardian, whom the storage writes by his Ident
// and finds again when it reads the record.
TEST(Conformite, MessagesEnvoyesFabriques) {
  TChiffrementTestInstalle chiffrement;
  TStockageTables f(TablesMessages);
  // The same two tables as in the previous test, but the maker's recipient and target are kept as
  // they come, so here the references by genre are really written and resolved.
  VerifierConformiteFabriquee(f, *f.BaseXi->FLettreEnvoyee, "LETTREENVOYEE");
  VerifierConformiteFabriquee(f, *f.BaseXi->FSMSEnvoye, "SMSENVOYE");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
