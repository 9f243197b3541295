// The transfers of the STS-Web individuals into the current base; see transfert_individus_sts.h.
#include "exchange/national/transfert_individus_sts.h"

#include <exception>
#include <limits>

#include "core/chaines.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/etablissements.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using enum TypeArticle;

// The largest signed 32-bit value, 2147483647, stands beside 0 as a second way to say "no
// reference"; EstReference rejects both.
constexpr uint32_t AucuneReference = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
// Names are cut to this length before they are compared with the base, because a longer text would
// never equal a stored name.
constexpr size_t LongueurNomProfesseur = 30;

bool EstReference(uint32_t ANumero) { return ANumero != 0 && ANumero != AucuneReference; }

std::string Rogne(const std::string& ATexte) { return std::string(Rogner(ATexte)); }

// The text as a field of that capacity keeps it.
std::string Coupe(const std::string& ATexte, size_t ACapacite) {
  if (ATexte.size() <= ACapacite) return ATexte;
  // ATexte[fin] is the first byte dropped. While it is a UTF-8 continuation byte (10xxxxxx), the
  // cut moves back, so a character is never split. "Zoé" takes 4 bytes; with a capacity of 3 the
  // dropped byte is the second half of "é", fin goes to 2 and the result is "Zo".
  size_t fin = ACapacite;
  while (fin > 0 && (static_cast<unsigned char>(ATexte[fin]) & 0xC0) == 0x80) --fin;
  return ATexte.substr(0, fin);
}

// The base teacher of exactly that name and first name (the pair is unique); 0 when none.
uint32_t ProfesseurDeNomEtPrenom(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom) {
  if (!ABase.FProfesseur) return 0;
  for (uint32_t n : ABase.FProfesseur->NumerosArticles()) {
    const TypeProfesseur p = ABase.FProfesseur->Get(n);
    if (p.Nom.EgalChaine(ANom) && p.Prenom.EgalChaine(APrenom)) return n;
  }
  return 0;
}

// The GEP discipline and the discipline of a code (as their names keep it); 0 when none.
uint32_t DisciplineGEPDeNom(TBaseXiZYV& ABase, const std::string& ACode) {
  // The code is cut to 5 before the comparison: a 6-character code is found under its first 5.
  // FDisciplineGEP is not tested here; the caller does it.
  for (uint32_t n : ABase.FDisciplineGEP->NumerosArticles())
    if (ABase.FDisciplineGEP->Get(n).Nom.EgalChaine(Coupe(ACode, 5))) return n;
  return 0;
}

// Same search as for the GEP disciplines, but names hold 8 here, so the same long code can be cut
// differently in the two tables.
uint32_t DisciplineDeNom(TBaseXiZYV& ABase, const std::string& ACode) {
  for (uint32_t n : ABase.FDiscipline->NumerosArticles())
    if (ABase.FDiscipline->Get(n).Nom.EgalChaine(Coupe(ACode, 8))) return n;
  return 0;
}

// The code (field 0) of the function or grade record ANumero of the engine; empty without one.
std::string CodeDeReference(TArticleImportExport& AArticle, TypeArticle AType, uint32_t ANumero) {
  TTableImportExport* table = AArticle.GetTableDeTypeArticle(AType);
  // The number is validated before the access because the record returned below is used without a
  // null test.
  if (!EstReference(ANumero) || !table || !table->EstNumeroValide(static_cast<TypeNumeroArticle>(ANumero)))
    return std::string();
  TArticle* article = table->AccederParNumero(static_cast<TypeNumeroArticle>(ANumero), maTransitoire);
  std::string code = article->GetChampString(0);
  article->LibererTransitoire();
  return code;
}

std::string CodeFonction(TArticleIndividu& AIndividu) {
  return CodeDeReference(AIndividu, AR_FONCTION, AIndividu.GetNumeroFonction());
}

// The identifier as decimal text, the form in which GEP teachers are searched and base teachers
// are compared.
std::string NumeroIndividu(TArticleIndividu& AIndividu) { return std::to_string(AIndividu.GetId()); }

TTableImportExport* TableIndividus(TArticleIndividu& AIndividu) { return AIndividu.GetTableDeTypeArticle(AR_INDIVIDU); }

// One individual can be given several targets in a run: its GEP teacher first, then its base
// teacher or 0. TransfererDisciplineVS depends on the last one, so the order of the calls matters.
void Traduire(TArticleIndividu& AIndividu, uint32_t ANouveau) {
  if (TTableImportExport* table = TableIndividus(AIndividu))
    table->AddTranslation(static_cast<uint32_t>(AIndividu.NumeroArticle()), ANouveau);
}

// The individual's GEP teacher in the base's current establishment; 0 when there is none.
uint32_t ProfesseurGEPDeLIndividu(TBaseXiZYV& ABase, TArticleIndividu& AIndividu) {
  if (!ABase.FProfesseurGEP) return 0;
  // The search moves the table's current article, so the caller's position is saved and then
  // restored. The number found has to be read before the restoration.
  ABase.FProfesseurGEP->SauverCourant();
  uint32_t numero = 0;
  if (AccederProfesseurGEPParNumeroIndividu(ABase, EtablissementImport(ABase), NumeroIndividu(AIndividu)))
    numero = ABase.FProfesseurGEP->NumArticleCourant();
  ABase.FProfesseurGEP->RestaurerCourant();
  return numero;
}

// The base teacher the individual stands for; 0 when none or a homonym.
uint32_t ProfesseurCorrespondant(TBaseXiZYV& ABase, TArticleIndividu& AIndividu, uint32_t AProfesseurGEP) {
  // The candidates are tried from the surest to the weakest: the recorded relation, then the full
  // name, then the usual name alone.
  const uint32_t etablissement = EtablissementImport(ABase);
  uint32_t professeur = 0;
  if (ABase.FRelationProfesseurProfesseurGEP) {
    const auto relations = ABase.FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurGEPNumero(AProfesseurGEP);
    if (!relations.empty()) {
      // The first relation settles the matter. If the teacher it names no longer exists, the
      // result is 0 and the names are not tried.
      const uint32_t lie = ABase.FRelationProfesseurProfesseurGEP->Get(relations.front()).NumeroProfesseur;
      return ABase.FProfesseur->Existe(lie) ? lie : 0;
    }
  }
  const TypeProfesseurGEP gep = ABase.FProfesseurGEP->Get(AProfesseurGEP);
  const std::string nom = gep.Nom.VersChaine(), prenom = gep.Prenom.VersChaine();
  const std::string nomUsage = Rogne(AIndividu.GetNomUsage());
  // The count must be exactly 1: with two GEP teachers of that name and first name in the
  // establishment, nothing tells which one the base teacher is, so the test fails and the usual
  // name with an empty first name is tried.
  if (const uint32_t n = ProfesseurDeNomEtPrenom(ABase, nom, prenom);
      n && NombreProfesseursGEPDeNomEtPrenom(ABase, etablissement, nom, prenom) == 1)
    professeur = n;
  else if (const uint32_t m = ProfesseurDeNomEtPrenom(ABase, Coupe(nomUsage, LongueurNomProfesseur), "");
           m && CompterProfesseursGEPDeNom(ABase, nomUsage, etablissement) == 1)
    professeur = m;
  if (!professeur) return 0;
  // Another person of the same name: the teacher of the usual name and first name carries another number.
  const uint32_t homonyme =
      ProfesseurDeNomEtPrenom(ABase, Coupe(nomUsage, LongueurNomProfesseur), Coupe(Rogne(AIndividu.GetPrenom()), 16));
  // Name and first name are unique together, so equal numbers mean that the match bears the
  // individual's own usual name and first name. The individual number then separates homonyms: a
  // teacher holding "1201" is refused to individual 1305, while a teacher with no number is
  // accepted. A match found through a relation has returned earlier and skips this test.
  if (homonyme == professeur) {
    const std::string numero = ABase.FProfesseur->Get(professeur).NumeroIndividu.VersChaine();
    if (!Rogne(numero).empty() && Rogne(numero) != NumeroIndividu(AIndividu)) return 0;
  }
  return professeur;
}

// The base's function and grade of the label a record of the file gives (as a 25-character label), found or
// created through its service; 0 when none.
uint32_t CreerOuAccederFonctionZYV(TBaseXiZYV& ABase, const std::string& ACode) {
  // The label is cut to 25 before both the search and the creation. Otherwise a longer code would
  // not be found under the label it was stored with.
  const std::string libelle = Coupe(Rogne(ACode), 25);
  if (libelle.empty() || !ABase.FFonctionProf) return 0;
  for (uint32_t n : ABase.FFonctionProf->NumerosArticles())
    if (ABase.FFonctionProf->Get(n).Libelle.EgalChaine(libelle)) return n;
  // After a successful creation the new record is the table's current one, which is where its
  // number is read.
  return CreerViaServiceFonctionProf(TypeOrigineCreationFonctionProf::OCFP_Utilisateur, libelle)
             ? ABase.FFonctionProf->NumArticleCourant()
             : 0;
}

// Works like the function's version above, on the grade table; an empty label or a missing table
// also gives 0.
uint32_t CreerOuAccederGradeZYV(TBaseXiZYV& ABase, const std::string& ACode) {
  const std::string libelle = Coupe(Rogne(ACode), 25);
  if (libelle.empty() || !ABase.FGrade) return 0;
  for (uint32_t n : ABase.FGrade->NumerosArticles())
    if (ABase.FGrade->Get(n).Libelle.EgalChaine(libelle)) return n;
  return CreerViaServiceGrade(libelle) ? ABase.FGrade->NumArticleCourant() : 0;
}

// The teacher's grade and function brought to the individual's; true when one changed.
bool MettreAJourGradeEtFonction(TBaseXiZYV& ABase, TArticleIndividu& AIndividu, uint32_t AProfesseur) {
  // Both tests below compare with this copy, taken before any change.
  const TypeProfesseur p = ABase.FProfesseur->Get(AProfesseur);
  bool change = false;
  // An individual without a grade, or whose grade has no code in the file, leaves the teacher's
  // grade untouched. The service call stands to the left of "|| change" so that it runs whatever
  // has changed before.
  if (EstReference(AIndividu.GetNumeroGrade()))
    if (const uint32_t grade =
            CreerOuAccederGradeZYV(ABase, CodeDeReference(AIndividu, AR_GRADE, AIndividu.GetNumeroGrade()));
        grade && grade != p.NumeroGrade)
      change = ModifierGradeViaServiceProfesseur(AProfesseur, grade) || change;
  // The function follows the same rule as the grade; a refusal by the service counts as no change.
  if (EstReference(AIndividu.GetNumeroFonction()))
    if (const uint32_t fonction = CreerOuAccederFonctionZYV(ABase, CodeFonction(AIndividu));
        fonction && fonction != p.NumeroFonctionProf)
      change = ModifierFonctionProfViaServiceProfesseur(AProfesseur, fonction) || change;
  return change;
}

// The teacher's birth date and first name brought to the individual's; true when one changed.
bool MettreAJourProfesseur(TBaseXiZYV& ABase, TArticleIndividu& AIndividu, uint32_t AProfesseur) {
  // Recorded before the updates, so that an exception in one of them leaves the individual
  // translated to its base teacher.
  Traduire(AIndividu, AProfesseur);
  const TypeProfesseur p = ABase.FProfesseur->Get(AProfesseur);
  bool change = false;
  if (AIndividu.GetDateNaissance() != p.DateNaissance)
    change = ModifierDateNaissanceViaServiceProfesseur(AProfesseur, AIndividu.GetDateNaissance()) || change;
  const std::string prenom = Rogne(AIndividu.GetPrenom());
  // Upper-case forms are compared, so "Jean" against "JEAN" is no change and does not put the
  // teacher in the engine's list of updates.
  if (MajusculesLocale(p.Prenom.VersChaine()) != MajusculesLocale(prenom))
    change = ModifierPrenomViaServiceProfesseur(AProfesseur, prenom) || change;
  // The call comes first in the "or": placed after change, it would be skipped as soon as the
  // birth date or first name had changed.
  return MettreAJourGradeEtFonction(ABase, AIndividu, AProfesseur) || change;
}

// A new teacher from the individual and its GEP teacher; 0 when the service made none.
uint32_t CreerProfesseur(TBaseXiZYV& ABase, TArticleIndividu& AIndividu, uint32_t AProfesseurGEP) {
  const TypeProfesseurGEP gep = ABase.FProfesseurGEP->Get(AProfesseurGEP);
  const std::string prenom = Rogne(AIndividu.GetPrenom());
  // The name may receive a counter here, because name and first name together must be new in the
  // base.
  const std::string nom = NomNouveauProfesseur(ABase, Rogne(AIndividu.GetNomUsage()), prenom);
  TypeProfesseur p{};
  ABase.FProfesseur->InitialiserArticle(p);
  p.Nom = nom;
  p.Prenom = prenom;
  p.AbreviationNom = gep.Abreviation;
  p.NumeroIndividu = gep.NumeroIndividu;
  p.DateNaissance = AIndividu.GetDateNaissance();
  // The title is read from the current GEP teacher, so the table is moved to this one for the call
  // and then put back.
  ABase.FProfesseurGEP->SauverCourant();
  if (ABase.FProfesseurGEP->AccederParNumero(AProfesseurGEP))
    p.NumeroCivilite = AccederCiviliteDuProfesseurGEPCourant(ABase);
  ABase.FProfesseurGEP->RestaurerCourant();
  const std::string patronyme = Rogne(AIndividu.GetNomPatronimique());
  // The patronymic name is kept when it is given and differs from the name the new teacher takes.
  if (!patronyme.empty() && patronyme != nom) p.NomJeuneFille = patronyme;
  // On 0 the function leaves at once, before any translation or relation is recorded;
  // TransfererIndividuVS turns that into the warning.
  const uint32_t cree = CreerAvecInfosCompletAvecAuthEtContraintesDefViaServiceProfesseur(p);
  if (!cree) return 0;
  Traduire(AIndividu, cree);
  // At the next import this relation lets ProfesseurCorrespondant find the teacher without going
  // through names, even if the name has received a counter.
  CreerViaServiceRelationProfesseurProfesseurGEP(cree, AProfesseurGEP, gep.NumeroIndividu.VersChaine());
  MettreAJourGradeEtFonction(ABase, AIndividu, cree);
  return cree;
}

}  // namespace

uint32_t EtablissementImport(TBaseXiZYV& ABase) {
  if (const uint32_t courant = NumeroEtablissementCourant(ABase)) return courant;
  // The main one, which a new GEP teacher belongs to.
  if (!ABase.FProfesseurGEP) return 0;
  // The record is never stored: it is initialised to read the establishment that the table gives a
  // new GEP teacher.
  TypeProfesseurGEP p{};
  ABase.FProfesseurGEP->InitialiserArticle(p);
  return p.NumeroEtablissementBase;
}

bool EstUnProfesseur(TArticleIndividu& AIndividu, TypeRessourceProfesseur& ATypeRessourceProf) {
  const std::string type = MajusculesAscii(AIndividu.GetTypeRessource());
  if (type == "LOCAL") {
    ATypeRessourceProf = TypeRessourceProfesseur::RP_Local;
    return true;
  }
  if (type != "EPP") return false;
  // Set before the function is examined, so an "EPP" individual that turns out not to be a teacher
  // still leaves RP_Epp in the parameter.
  ATypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
  if (!EstReference(AIndividu.GetNumeroFonction())) return true;
  const std::string code = MajusculesAscii(CodeFonction(AIndividu));
  // A function that is referenced but has no record gives an empty code, hence false, unlike an
  // individual without any function, accepted just above.
  return code == "ENS" || code == "FIJ";
}

std::string NomNouveauProfesseur(TBaseXiZYV& ABase, const std::string& ANomUsage, const std::string& APrenom) {
  // Cut to 16 like the first names searched elsewhere, so that the test for an existing teacher
  // compares what the base can hold.
  const std::string prenom = Coupe(APrenom, 16);
  std::string nom = Coupe(ANomUsage, LongueurNomProfesseur);
  // Each try starts again from the usual name, giving NOM, NOM1, NOM2 and not NOM12. The suffix
  // takes its room from the name: with 30 characters, counter 1 keeps 29 of them and counter 10
  // keeps 28. The loop ends at the first name and first name pair that no teacher bears.
  for (uint32_t compteur = 1; ProfesseurDeNomEtPrenom(ABase, nom, prenom) != 0; ++compteur) {
    const std::string suffixe = std::to_string(compteur);
    nom = Coupe(ANomUsage, LongueurNomProfesseur - suffixe.size()) + suffixe;
  }
  return nom;
}

uint32_t CompterProfesseursGEPDeNom(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroEtablissementBase) {
  if (!ABase.FProfesseurGEP) return 0;
  // The cut has to match the one applied to stored names, or a long usual name would count 0 GEP
  // teachers.
  const std::string nom = Coupe(ANom, LongueurNomProfesseur);
  uint32_t nombre = 0;
  for (uint32_t n : ABase.FProfesseurGEP->NumerosArticlesDEtablissementBaseNumero(ANumeroEtablissementBase))
    if (ABase.FProfesseurGEP->Get(n).Nom.EgalChaine(nom)) ++nombre;
  return nombre;
}

IPtr<IErreurStatut> TransfererIndividuVersPointeurGEP(TArticleIndividu& AIndividu) {
  TypeRessourceProfesseur type = TypeRessourceProfesseur::RP_Epp;
  // An individual who is no teacher gives no warning, and nothing is recorded for it.
  if (!EstUnProfesseur(AIndividu, type)) return nullptr;
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FProfesseurGEP) return AIndividu.CreateWarningTransfertGEP();
    TypeProfesseurGEP p{};
    base.FProfesseurGEP->InitialiserArticle(p);
    p.NumeroIndividu = NumeroIndividu(AIndividu);
    p.NumeroEtablissementBase = EtablissementImport(base);
    p.Nom = Rogne(AIndividu.GetNomUsage());
    p.Prenom = Rogne(AIndividu.GetPrenom());
    p.TypeRessourceProf = type;
    const uint32_t sexe = TConversionImportExport::ConvertirEnEntier(AIndividu.GetSexe());
    // The largest unsigned value marks a text that gave no number; the field then keeps its
    // initial value.
    if (sexe != std::numeric_limits<uint32_t>::max()) p.Sexe = sexe;
    uint32_t fonction = 0;
    // The label is read through the function's translation, so the functions must be transferred
    // before the individuals. Without a translation the teacher is still created, with no function
    // set here.
    if (AIndividu.Translater(AR_FONCTION, AIndividu.GetNumeroFonction(), fonction) && base.FFonctionProf &&
        base.FFonctionProf->Existe(fonction))
      p.Fonction = base.FFonctionProf->Get(fonction).Libelle.VersChaine();
    // On a refusal the warning is returned and no translation is recorded.
    if (!CreerSurModeleViaServiceProfesseurGEP(p)) return AIndividu.CreateWarningTransfertGEP();
    Traduire(AIndividu, base.FProfesseurGEP->NumArticleCourant());
    return nullptr;
  } catch (const std::exception&) {
    return AIndividu.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TransfererIndividuVS(TArticleIndividu& AIndividu, uint8_t AOptionsImport) {
  TypeRessourceProfesseur type = TypeRessourceProfesseur::RP_Epp;
  // Options are bits: 1 updates, 2 creates, 3 does both, and 0 ends the import here before any GEP
  // teacher is made.
  if (AOptionsImport == 0 || !EstUnProfesseur(AIndividu, type)) return nullptr;
  // The status is not used: the search below tells whether a GEP teacher exists, and it finds one
  // from an earlier import as well as a new one.
  TransfererIndividuVersPointeurGEP(AIndividu);
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FProfesseur || !base.FProfesseurGEP) return nullptr;
    // Until a base teacher is found or made, the translation names the GEP teacher, which is no base
    // teacher: the disciplines read it; left so, it is taken back.
    const uint32_t gep = ProfesseurGEPDeLIndividu(base, AIndividu);
    // Without a GEP teacher there is nothing to match or create from, so the individual is set to
    // translate to none.
    if (!gep) {
      Traduire(AIndividu, 0);
      return nullptr;
    }
    sts::TImportExport* moteur = AIndividu.ImportExport();
    if (const uint32_t professeur = ProfesseurCorrespondant(base, AIndividu, gep)) {
      // With option 2 alone, a teacher who is already in the base is left as it is, and the 0 also
      // keeps the individual's disciplines from being given to it.
      if (!(AOptionsImport & OptionImportVSMettreAJour))
        Traduire(AIndividu, 0);
      else if (MettreAJourProfesseur(base, AIndividu, professeur) && moteur)
        moteur->AjouteProf(professeur, false);
    } else if (AOptionsImport & OptionImportVSImporterNouveaux) {
      const uint32_t cree = CreerProfesseur(base, AIndividu, gep);
      if (!cree) {
        Traduire(AIndividu, 0);
        return AIndividu.CreateWarningTransfertGEP();
      }
      // The flag tells the engine's two kinds apart: true for a teacher just created, false for
      // one that was updated.
      if (moteur) moteur->AjouteProf(cree, true);
    } else {
      Traduire(AIndividu, 0);
    }
    return nullptr;
  } catch (const std::exception&) {
    return AIndividu.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TransfererDisciplineVS(TArticleDisciplineProfesseur& ADiscipline) {
  const TypeDuree heures = ADiscipline.GetHeures();
  // Null and infinite durations are set aside before the value in days is read. No discipline is
  // created for a record without positive hours.
  if (heures.EstNulle() || heures.EstInfinie() || heures.EnJours() <= 0) return nullptr;
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    const std::string code = Rogne(ADiscipline.GetCodeDiscipline());
    const std::string libelle = Rogne(ADiscipline.GetLibelle());
    if (code.empty() || !base.FDiscipline || !base.FDisciplineGEP || !base.FProfesseur)
      return ADiscipline.CreateWarningTransfertGEP();
    // The GEP discipline comes first because a discipline created below is attached to it. If it
    // can be neither found nor made, gep stays 0 and the import goes on.
    uint32_t gep = DisciplineGEPDeNom(base, code);
    if (!gep && CreerViaServiceDisciplineGEP(Coupe(code, 5))) {
      gep = base.FDisciplineGEP->NumArticleCourant();
      ModifierLibelleViaServiceDisciplineGEP(gep, libelle);
    }
    uint32_t discipline = DisciplineDeNom(base, code);
    if (!discipline && CreerViaServiceDiscipline(code, libelle)) {
      // The new discipline is searched by its name again rather than taken from the current
      // article. The link to the GEP discipline is given to one just created; an existing
      // discipline keeps its own.
      discipline = DisciplineDeNom(base, code);
      if (discipline && gep) ModifierDisciplineGEPViaServiceDiscipline(discipline, gep);
    }
    uint32_t professeur = 0;
    // This needs the individual's base teacher, so TransfererIndividuVS must have run before. An
    // individual left without one is an ordinary case and gives no warning, though the disciplines
    // found or created above remain.
    if (!discipline || !ADiscipline.Translater(AR_INDIVIDU, ADiscipline.GetNumeroIndividu(), professeur) ||
        !base.FProfesseur->Existe(professeur))
      return nullptr;
    const TypeProfesseur p = base.FProfesseur->Get(professeur);
    sts::TImportExport* moteur = ADiscipline.ImportExport();
    // An empty slot is filled and a filled one is kept, so the first discipline accepted for a
    // teacher stays when a second one is read. The two slots are independent: a teacher with a
    // discipline but no recruitment discipline receives the latter alone.
    if (p.NumeroDiscipline == 0 && ModifierDisciplineViaServiceProfesseur(professeur, discipline) && moteur)
      moteur->AjouteProf(professeur, false);
    if (p.NumeroDisciplineRecrut == 0 && ModifierDisciplineRecrutViaServiceProfesseur(professeur, discipline) && moteur)
      moteur->AjouteProf(professeur, false);
    return nullptr;
  } catch (const std::exception&) {
    return ADiscipline.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleIndividu::TransfererVersPointeurGEP() { return TransfererIndividuVersPointeurGEP(*this); }

IPtr<IErreurStatut> TArticleIndividu::TransfererVS(uint8_t AOptionsImport) {
  return TransfererIndividuVS(*this, AOptionsImport);
}

IPtr<IErreurStatut> TArticleDisciplineProfesseur::TransfererVS() { return TransfererDisciplineVS(*this); }

}  // namespace nv
