/*
 * Fills teacher records from imported lines. The fields are declared once, each line is read into
 * those same objects, and ValiderTuple then finds or creates the teacher and sends the values on
 * through the service calls. The user's rights decide which fields exist: a field that was not
 * declared keeps a null pointer, so the update code tests the pointer or
 * FAvecInfosProfessionnelles before reading it. MettreAJour handles the values of the teacher's
 * own record, then hands over to one method for contact details and one for administrative data.
 * Entities named by a line, such as a town or a grade, are created on the way and counted apart
 * from the teachers. The tables at the end describe the columns and their categories for display.
 */
#include "exchange/import_produit/import_professeur.h"

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/textes_traduits.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/recherches_import.h"
#include "exchange/importexport/refus_import.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services_declares.h"

namespace nv {

// ---- password field ----------------------------------------------------------------------------------

namespace {

// As many "*" as the text has characters (UTF-8).
std::string Masque(const std::string& ATexte) { return std::string(NombreCaracteresUtf8(ATexte), '*'); }

}  // namespace

// Runs the ordinary string checks and rethrows a refusal as the same exception type with the text
// masked, so a handler that tells these types apart still works. With a minimum of 6, the value
// "abc" is refused as "***" with the limit 6. A further refusal type that carries the value would
// need its own catch here.
void TChampImportMotDePasse::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                     bool AAutoCorrection) {
  try {
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  } catch (const EExceptionImportExportChaineTropCourte& e) {
    // The minimum is taken from the caught exception, while the too long case below reads the
    // limit held by the field itself.
    throw EExceptionImportExportChaineTropCourte(Masque(AVal), e.FLongueurMin);
  } catch (const EExceptionImportExportChaineTropLongue&) {
    throw EExceptionImportExportChaineTropLongue(Masque(AVal), FLongueurMax);
  } catch (const EExceptionImportExportTrim&) {
    throw EExceptionImportExportTrim(Masque(AVal));
  }
}

// Every word that is not one of the four tested gives 2, so "Gelé", "G", an empty text and an
// unknown word all end there. The result is cast to TypeSupport when written and compared with the
// stored value, so these numbers must stay in step with that enumeration.
uint8_t SupportDeMot(const std::string& AMot) {
  if (MemesNomsChamps(AMot, "P") || MemesNomsChamps(AMot, "Principal")) return 0;
  if (MemesNomsChamps(AMot, "S") || MemesNomsChamps(AMot, "Secondaire")) return 1;
  return 2;
}

// ---- fields ------------------------------------------------------------------------------------------

bool TImportProfesseur::Autorise(TypeDroitDe AAction, TypeDroitQuoi AQuoi) {
  // Fetched again on each call and held only for its duration, so the answer comes from the rights
  // object available at that moment.
  const IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  return droits && droits->AutoriseAction(AAction, AQuoi);
}

// Each field is assigned to its member inside the AjouterChamp call, so the table and the typed
// pointer share one object and the update methods can read FVal without a search by name. The flag
// after the name says whether a value is mandatory. For strings the numbers that follow are the
// greatest length and then, where given, the least.
void TImportProfesseur::DeclarerChamps() {
  TImportZYV::DeclarerChamps();
  AjouterChamp(FNom = Creer<TChampImportString>("NOM", true, 30));
  // The first name's column is required by the line's check, not by the field: its value may be empty.
  AjouterChamp(FPrenom = Creer<TChampImportString>("PRENOM", false, 16));
  AjouterChamp(FCivil = Creer<TChampImportString>("CIVILITE", false, 5));
  AjouterChamp(FNomJF = Creer<TChampImportString>("NOMJEUNEFILLE", false, 30));
  // The group is optional, but the code is mandatory inside it and the label is not. MettreAJour
  // follows the same rule: it starts from the code and adds the label only if that column is used.
  AjouterChamp(CreerComposite<TChampImport>("DISC", false,
                                            {FDiscCode = Creer<TChampImportString>("DISCCODE", true, 8),
                                             FDiscLib = Creer<TChampImportString>("DISCLIB", false, 15)}));
  // A second way to give the discipline, from one column holding both code and label. It yields
  // FNom and FLib, which are read only when the separate code column is not used.
  AjouterChamp(FDiscCetL = Creer<TChampImportDisciplineZYV>("DISCCL", false));
  AjouterChamp(FFamille = Creer<TChampImportFamillesZYV>("FAMILLES", false, TypeGenreFamille::FamProfesseur));
  AjouterChamp(FFixe = Creer<TChampImportTelephone>("TEL", false, 20));
  AjouterChamp(FIndic = Creer<TChampImportTelephone>("INDIC", false, 20));
  AjouterChamp(FPort = Creer<TChampImportTelephone>("PORTABLE", false, 20));
  AjouterChamp(FDDN = Creer<TChampImportDate>("DATENAIS", false));
  AjouterChamp(FLieuNaiss = Creer<TChampImportString>("LIEUNAI", false));
  AjouterChamp(FEmail = Creer<TChampImportString>("EMAIL", false, 60));
  AjouterChamp(FAvecSMS = Creer<TChampImportBoolean>("SMSEnvoye", false));
  AjouterChamp(FINSEE = Creer<TChampImportString>("NINSEE", false, 13));
  // Index i goes with the column numbered i + 1, so FAdr[0] is ADRESSE1 and FAdr[3] is ADRESSE4.
  // MettreAJourCoordonnees relies on the same order.
  for (int32_t i = 0; i < 4; ++i)
    AjouterChamp(FAdr[i] = Creer<TChampImportString>("ADRESSE" + std::to_string(i + 1), false, 32));
  AjouterChamp(FCP = Creer<TChampImportString>("CODEPOSTAL", false, 5));
  AjouterChamp(FVille = Creer<TChampImportString>("VILLE", false, 30));
  AjouterChamp(FPays = Creer<TChampImportString>("PAYS", false, 30));
  AjouterChamp(FApport = Creer<TChampImportDuree>("APPORT", false));
  AjouterChamp(FStatut = Creer<TChampImportString>("STATUT", false, 50));
  AjouterChamp(FAbrev = Creer<TChampImportString>("ABREV", false, 5));
  // The answer is kept because the update methods need to know what was declared here, not what
  // the rights say later. If they asked again and got a different answer, they could read fields
  // that were never created.
  FAvecInfosProfessionnelles = Autorise(TypeDroitDe::DE_Voir, TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel);
  if (FAvecInfosProfessionnelles) {
    AjouterChamp(
        CreerComposite<TChampImport>("RECRUT", false,
                                     {FRecrutCode = Creer<TChampImportString>("DISCRECRUTCODE", true, 8),
                                      FRecrutLib = Creer<TChampImportString>("DISCRECRUTLIBELLE", false, 15)}));
    AjouterChamp(FRecrutCetL = Creer<TChampImportDisciplineZYV>("DISCRECRUTCL", false));
    AjouterChamp(FDateAffect = Creer<TChampImportDate>("DATEAFFEC", false));
    AjouterChamp(FModAffect = Creer<TChampImportString>("MODAFFEC", false, 25));
    AjouterChamp(FModServ = Creer<TChampImportString>("MODSERV", false, 25));
    AjouterChamp(FDateInsp = Creer<TChampImportDate>("DATEINSP", false));
    AjouterChamp(FNoteInsp = Creer<TChampImportDouble>("NOTEINSP", false));
    AjouterChamp(FGrade = Creer<TChampImportString>("GRADE", false, 25));
    AjouterChamp(FDateGrade = Creer<TChampImportDate>("DATEGRADE", false));
    AjouterChamp(FEchelon = Creer<TChampImportInteger>("ECHELON", false));
    AjouterChamp(FDateEch = Creer<TChampImportDate>("DATEENTREEECHELON", false));
    AjouterChamp(FDiplome = Creer<TChampImportString>("DIPLOME", false, 60));
    AjouterChamp(FFonction = Creer<TChampImportString>("FONCTION", false, 25));
    AjouterChamp(FSupport = Creer<TChampImportEnumere>("SUPPORT", false, 10));
    // These are the words offered for the column. SupportDeMot turns the first two into 0, the
    // next two into 1 and the last two into 2, so a word added here must be handled there as well,
    // or it counts as 2.
    for (const char* mot : {"Principal", "P", "Secondaire", "S", "Gelé", "G"}) FSupport->AjouterValeur(mot);
    // The default word gives 2 in SupportDeMot.
    FSupport->FValDefaut = "G";
    AjouterChamp(FNatureSupport = Creer<TChampImportString>("NATURESUPPORT", false, 25));
  }
  // Login and password depend on two separate rights, so either pointer can be null while the
  // other is set. MettreAJour therefore tests each one on its own.
  if (Autorise(TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_Login))
    AjouterChamp(FLogin = Creer<TChampImportString>("LOGIN", false, 32, 5));
  if (Autorise(TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_MDP))
    AjouterChamp(FMdp = Creer<TChampImportMotDePasse>("MDP", false, 12, 6));
}

// Hands the column mapping of the run to the family field as well. That field creates families
// itself while lines are imported and keeps its own counters, which ValiderEtTransfererImport
// reads afterwards.
void TImportProfesseur::DebuterImport(TCorrespondanceImport* ACorresp) {
  TImportZYV::DebuterImport(ACorresp);
  FFamille->InitialiserImport(ACorresp);
}

// Copies the family field's counters into the report as totals. Other secondary entities are
// counted one at a time by TrouverCompte, but families are created inside the field and do not
// pass through it. A zero counter adds no entry.
void TImportProfesseur::ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) {
  if (FFamille->FNbCreationFamille > 0) AjouterCreationEntite("Famille", false, FFamille->FNbCreationFamille);
  if (FFamille->FNbCreationSousFamille > 0)
    AjouterCreationEntite("SousFamille", false, FFamille->FNbCreationSousFamille);
}

// ---- lines -------------------------------------------------------------------------------------------

namespace {

// The number found or created, a creation counted as secondary under that entity.
template <class F>
uint32_t TrouverCompte(TImportAvecRapport& AImport, const char* AEntite, F&& ATrouver) {
  // The finder sets this flag only when it had to create the entity, so finding an existing one
  // leaves the report alone. A number of 0 is returned as it is, and the callers take it to mean
  // that there is nothing to write.
  bool cree = false;
  const uint32_t numero = ATrouver(cree);
  if (cree) AImport.AjouterCreationEntite(AEntite, false, 1);
  return numero;
}

}  // namespace

// Compares the line with a copy of the record taken before any write, so a value written here does
// not disturb the later comparisons. Each value has its own service call, and a refused one does
// not stop those that follow. The result tells ValiderTuple whether the teacher counts as
// modified.
bool TImportProfesseur::MettreAJour(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t AProfesseur) {
  const TypeProfesseur p = FXiBase->FProfesseur->Get(AProfesseur);
  bool change = false;
  // Ecrit stands on the left of the "or" so that it runs for every write. With the operands
  // swapped, nothing after the first success would be noted against its line.
  auto ecrire = [&](bool AFait) { change = Ecrit(AFait, ANumeroLigne) || change; };
  auto utilise = [&](TChampImportExport* AChamp) { return ChampUtilise(ACorresp, AChamp); };
  if (utilise(FPrenom) && std::string(p.Prenom).empty())
    ecrire(ModifierPrenomViaServiceProfesseur(AProfesseur, FPrenom->FVal));
  if (utilise(FCivil)) {
    // The record stores the number of the title and not its text, so the title must be found or
    // created before anything can be compared. The same pattern serves for status and discipline.
    const uint32_t civilite =
        TrouverCompte(*this, "Civilite", [&](bool& c) { return TrouverOuCreerCivilite(FCivil->FVal, c); });
    if (civilite && civilite != p.NumeroCivilite) ecrire(ModifierCiviliteViaServiceProfesseur(AProfesseur, civilite));
  }
  if (utilise(FAbrev) && FAbrev->FVal != std::string(p.AbreviationNom))
    ecrire(ModifierAbreviationNomViaServiceProfesseur(AProfesseur, FAbrev->FVal));
  if (utilise(FApport) && FApport->FVal.FValeur != p.QuotiteService.FValeur)
    ecrire(ModifierQuotiteServiceViaServiceProfesseur(AProfesseur, FApport->FVal.FValeur));
  if (utilise(FStatut)) {
    const uint32_t statut =
        TrouverCompte(*this, "Statut", [&](bool& c) { return TrouverOuCreerStatut(FStatut->FVal, c); });
    if (statut && statut != p.NumeroStatut) ecrire(ModifierStatutViaServiceProfesseur(AProfesseur, statut));
  }
  // Only one source is used for the discipline. The separate code column wins, with an empty label
  // if no label is given, and the combined column serves only when the code is not used. If a line
  // gives code "MATH" and also fills the combined column, only "MATH" and its label column count.
  uint32_t discipline = 0;
  if (utilise(FDiscCode))
    discipline = TrouverCompte(*this, "Discipline", [&](bool& c) {
      return TrouverOuCreerDiscipline(FDiscCode->FVal, utilise(FDiscLib) ? FDiscLib->FVal : std::string(), c);
    });
  else if (utilise(FDiscCetL))
    discipline = TrouverCompte(*this, "Discipline",
                               [&](bool& c) { return TrouverOuCreerDiscipline(FDiscCetL->FNom, FDiscCetL->FLib, c); });
  if (discipline && discipline != p.NumeroDiscipline)
    ecrire(ModifierDisciplineViaServiceProfesseur(AProfesseur, discipline));
  if (utilise(FDDN) && FDDN->FVal != p.DateNaissance)
    ecrire(ModifierDateNaissanceViaServiceProfesseur(AProfesseur, FDDN->FVal));
  // The imported text is first turned into the record's own short string type, so both sides of
  // the comparison have gone through the same conversion. NINSEE and DIPLOME are handled likewise.
  if (utilise(FLieuNaiss) && TypeChaineCourte30(FLieuNaiss->FVal) != p.LieuNaissance)
    ecrire(ModifierLieuNaissanceViaServiceProfesseur(AProfesseur, FLieuNaiss->FVal));
  if (utilise(FINSEE) && TypeChaineCourte13(FINSEE->FVal) != p.NumeroInsee)
    ecrire(ModifierNumeroInseeViaServiceProfesseur(AProfesseur, FINSEE->FVal));
  // Logins and passwords are compared deciphered and handed over enciphered; neither is ever written
  // to a report or a journal.
  if (FLogin && utilise(FLogin)) {
    // Enciphering the text or reading the stored login may throw. Catching it here marks the write
    // as refused for this line, drops the exception's text and lets the remaining values be
    // processed.
    try {
      const TypeLoginCrypte login = LoginCrypteDe(FLogin->FVal);
      if (LoginCrypteVersChaine(login) !=
          LoginCrypteVersChaine(FXiBase->FRequetesAuthentifiant->GetLoginDeProfesseurNumero(AProfesseur)))
        ecrire(ModifierLoginInternetViaServiceProfesseur(AProfesseur, login));
    } catch (...) {
      NoterEcritureRefusee(ANumeroLigne);
    }
  }
  // Has its own try block, so a failure on the login does not prevent the password from being
  // handled, and the reverse.
  if (FMdp && utilise(FMdp)) {
    try {
      const TypeMotDePasseCrypte mdp = MotDePasseCrypteDe(FMdp->FVal);
      if (MotDePasseCrypteVersChaine(mdp) !=
          MotDePasseCrypteVersChaine(FXiBase->FRequetesAuthentifiant->GetMotDePasseDeProfesseurNumero(AProfesseur)))
        ecrire(ModifierMotDePasseInternetViaServiceProfesseur(AProfesseur, mdp, false));
    } catch (...) {
      NoterEcritureRefusee(ANumeroLigne);
    }
  }
  // These three values are compared and written one by one. The other administrative values are
  // written as a group in MettreAJourInfosProfessionnelles, so a new diploma alone does not cause
  // the grade or the dates to be written again.
  if (FAvecInfosProfessionnelles) {
    if (utilise(FDateEch) && FDateEch->FVal != p.DateEntreeEchelon)
      ecrire(ModifierDateEntreeEchelonViaServiceProfesseur(AProfesseur, FDateEch->FVal));
    if (utilise(FDiplome) && TypeChaineCourte60(FDiplome->FVal) != p.Diplome)
      ecrire(ModifierDiplomeViaServiceProfesseur(AProfesseur, FDiplome->FVal));
    if (utilise(FNoteInsp) && FNoteInsp->FVal != p.NoteInspection)
      ecrire(ModifierNoteInspectionViaServiceProfesseur(AProfesseur, FNoteInsp->FVal));
  }
  // Called as a separate statement so that it runs whether or not something has already changed.
  if (MettreAJourCoordonnees(ANumeroLigne, ACorresp, AProfesseur)) change = true;
  // The call must stay on the left of the "or". On the right it would be skipped as soon as an
  // earlier value had changed, and the administrative data of the line would be lost.
  return MettreAJourInfosProfessionnelles(ANumeroLigne, ACorresp, AProfesseur) || change;
}

// Edits a local copy of the contact details and sends the whole copy in one call, so the values
// the line does not give must already be in it. Stored details are loaded first for that reason.
// The town and country are looked up before the comparison because the copy holds their numbers.
bool TImportProfesseur::MettreAJourCoordonnees(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                               uint32_t AProfesseur) {
  const TypeProfesseur p = FXiBase->FProfesseur->Get(AProfesseur);
  TypeCoordonnees c{};
  // A teacher without contact details has number 0. The copy then stays blank, and whatever the
  // line fills in counts as a difference.
  if (p.NumeroCoordonnees) FXiBase->FCoordonnees->TryGet(p.NumeroCoordonnees, c);
  auto utilise = [&](TChampImportExport* AChamp) { return ChampUtilise(ACorresp, AChamp); };
  const uint32_t ville =
      utilise(FVille) ? TrouverCompte(*this, "Ville", [&](bool& v) { return TrouverOuCreerVille(FVille->FVal, v); })
                      : 0;
  const uint32_t pays =
      utilise(FPays) ? TrouverCompte(*this, "Pays", [&](bool& v) { return TrouverOuCreerPays(FPays->FVal, v); }) : 0;
  // Each filled value that differs, stored into the copy.
  bool different = false;
  // The second argument is a reference into the copy, so storing through it edits the record to be
  // sent. With "75001" stored, a line giving "69003" replaces it and sets the flag, while a line
  // giving "75001" does neither.
  auto texte = [&](TChampImportString* AChamp, std::string& AStocke) {
    if (utilise(AChamp) && AChamp->FVal != AStocke) {
      different = true;
      AStocke = AChamp->FVal;
    }
  };
  // Saved before the next line may overwrite it, since AjusterEMailAutorise needs both the old and
  // the new address.
  const std::string emailStocke = c.EMail;
  texte(FEmail, c.EMail);
  // The chained choice yields the address member itself and not a copy of it, which is what lets
  // the lambda store into it.
  for (int32_t i = 0; i < 4; ++i)
    texte(FAdr[i], i == 0 ? c.Adresse1 : i == 1 ? c.Adresse2 : i == 2 ? c.Adresse3 : c.Adresse4);
  texte(FCP, c.CodePostal);
  texte(FFixe, c.TelephoneFixe);
  texte(FIndic, c.TelephonePortable.Indicatif);
  texte(FPort, c.TelephonePortable.Numero);
  // A number of 0 means that no town was given or obtained, and the stored one is kept. The
  // country follows the same rule.
  if (ville && ville != c.NumeroVille) {
    different = true;
    c.NumeroVille = ville;
  }
  if (pays && pays != c.NumeroPays) {
    different = true;
    c.NumeroPays = pays;
  }
  // Only the presence of the column is tested here, because false is a value in its own right. A
  // line giving false over a stored true withdraws the permission.
  if (ACorresp->ConcerneChamp(FAvecSMS) && FAvecSMS->FVal != c.SMSAutorise) {
    different = true;
    c.SMSAutorise = FAvecSMS->FVal;
  }
  // Leaving here avoids a service call for a line that brings nothing new, and leaves the e-mail
  // permission untouched.
  if (!different) return false;
  AjusterEMailAutorise(emailStocke, c.EMail, c.EMailAutorise);
  return Ecrit(ModifierCoordonneesViaServiceProfesseur(AProfesseur, c), ANumeroLigne);
}

// Works in two passes. The first finds the numbers of the named entities and looks for at least
// one difference, and the second writes the values given, including those that were already equal.
// If the stored grade matches but the step goes from 4 to 5, both the grade and the step are
// written.
bool TImportProfesseur::MettreAJourInfosProfessionnelles(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                                         uint32_t AProfesseur) {
  const TypeProfesseur p = FXiBase->FProfesseur->Get(AProfesseur);
  auto utilise = [&](TChampImportExport* AChamp) { return AChamp && ChampUtilise(ACorresp, AChamp); };
  bool different = utilise(FNomJF) && FNomJF->FVal != std::string(p.NomJeuneFille);
  // Each number stays 0 when its column is not used. Both the comparison and the writes below skip
  // a 0, so an absent column never erases a stored value.
  uint32_t grade = 0, affectation = 0, service = 0, fonction = 0, nature = 0, recrutement = 0;
  // The fields read in this block exist only when the flag is set, so the test must stay around
  // all of them.
  if (FAvecInfosProfessionnelles) {
    if (utilise(FGrade))
      grade = TrouverCompte(*this, "Grade", [&](bool& c) { return TrouverOuCreerGrade(FGrade->FVal, c); });
    if (utilise(FModAffect))
      affectation = TrouverCompte(*this, "ModAffect",
                                  [&](bool& c) { return TrouverOuCreerModaliteAffectation(FModAffect->FVal, c); });
    if (utilise(FModServ))
      service =
          TrouverCompte(*this, "ModServ", [&](bool& c) { return TrouverOuCreerModaliteService(FModServ->FVal, c); });
    if (utilise(FFonction))
      fonction = TrouverCompte(*this, "Fonction", [&](bool& c) { return TrouverOuCreerFonction(FFonction->FVal, c); });
    if (utilise(FNatureSupport))
      nature =
          TrouverCompte(*this, "Nature", [&](bool& c) { return TrouverOuCreerNatureSupport(FNatureSupport->FVal, c); });
    // Follows the same priority as the teaching discipline: the code with its optional label
    // first, then the combined column. Creations are counted under the same entity name,
    // "Discipline".
    if (utilise(FRecrutCode))
      recrutement = TrouverCompte(*this, "Discipline", [&](bool& c) {
        return TrouverOuCreerDiscipline(FRecrutCode->FVal, utilise(FRecrutLib) ? FRecrutLib->FVal : std::string(), c);
      });
    else if (utilise(FRecrutCetL))
      recrutement = TrouverCompte(*this, "Discipline", [&](bool& c) {
        return TrouverOuCreerDiscipline(FRecrutCetL->FNom, FRecrutCetL->FLib, c);
      });
    // The lookups are finished by now, so stopping at the first difference skips comparisons only
    // and loses no creation. The step is cast because its stored counterpart is unsigned. The
    // support is tested by its column alone, since every word, even an empty one, gives a number.
    different = different || (grade && grade != p.NumeroGrade) ||
                (utilise(FEchelon) && static_cast<uint32_t>(FEchelon->FVal) != p.EchelonGrade) ||
                (affectation && affectation != p.NumeroModaliteAffectation) ||
                (service && service != p.NumeroModaliteService) || (fonction && fonction != p.NumeroFonctionProf) ||
                (nature && nature != p.NumeroNatureSupport) ||
                (recrutement && recrutement != p.NumeroDisciplineRecrut) ||
                (utilise(FDateGrade) && FDateGrade->FVal != p.DateGrade) ||
                (utilise(FDateAffect) && FDateAffect->FVal != p.DateAffectation) ||
                (utilise(FDateInsp) && FDateInsp->FVal != p.DateInspection) ||
                (ACorresp->ConcerneChamp(FSupport) && SupportDeMot(FSupport->FVal) != static_cast<uint8_t>(p.Support));
  }
  if (!different) return false;
  bool change = false;
  auto ecrire = [&](bool AFait) { change = Ecrit(AFait, ANumeroLigne) || change; };
  // The maiden name is declared for every user, so it is written before the test on the right.
  // Without the right, the method ends on the next line.
  if (utilise(FNomJF)) ecrire(ModifierNomJeuneFilleViaServiceProfesseur(AProfesseur, FNomJF->FVal));
  if (!FAvecInfosProfessionnelles) return change;
  if (grade) ecrire(ModifierGradeViaServiceProfesseur(AProfesseur, grade));
  if (utilise(FEchelon))
    ecrire(ModifierEchelonGradeViaServiceProfesseur(AProfesseur, static_cast<uint32_t>(FEchelon->FVal)));
  if (affectation) ecrire(ModifierModaliteAffectationViaServiceProfesseur(AProfesseur, affectation));
  if (service) ecrire(ModifierModaliteServiceViaServiceProfesseur(AProfesseur, service));
  if (fonction) ecrire(ModifierFonctionProfViaServiceProfesseur(AProfesseur, fonction));
  if (nature) ecrire(ModifierNatureSupportViaServiceProfesseur(AProfesseur, nature));
  if (recrutement) ecrire(ModifierDisciplineRecrutViaServiceProfesseur(AProfesseur, recrutement));
  if (utilise(FDateGrade)) ecrire(ModifierDateGradeViaServiceProfesseur(AProfesseur, FDateGrade->FVal));
  if (utilise(FDateAffect)) ecrire(ModifierDateAffectationViaServiceProfesseur(AProfesseur, FDateAffect->FVal));
  if (utilise(FDateInsp)) ecrire(ModifierDateInspectionViaServiceProfesseur(AProfesseur, FDateInsp->FVal));
  // Written whenever the column is mapped and the group has a difference. For example, "S" becomes
  // 1 and is then cast to the service's type.
  if (ACorresp->ConcerneChamp(FSupport))
    ecrire(ModifierSupportViaServiceProfesseur(AProfesseur, static_cast<TypeSupport>(SupportDeMot(FSupport->FVal))));
  return change;
}

// The refusal tests come before the simulation test so that a simulation refuses the same
// incomplete lines as a real run. The simulation then leaves before the base is used, so it writes
// nothing and needs no base. A true result means that the line was accepted, not that every write
// succeeded.
bool TImportProfesseur::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                     const TypeHandlerImportExport&) {
  if (!ACorresp->ConcerneChamp(FNom) || FNom->FVal.empty() || !ACorresp->ConcerneChamp(FPrenom)) return false;
  if (FEnSimulation) return true;
  if (!FXiBase) return false;
  bool cree = false;
  const uint32_t professeur = TrouverOuCreerProfesseur(FNom->FVal, FPrenom->FVal, cree);
  // A number of 0 means that no teacher could be found or created, and the line is refused before
  // anything is written.
  if (!professeur) return false;
  if (cree) AjouterCreationEntite("Professeur", true, 1);
  // MettreAJour stands first so that it also runs for a new teacher. The second test keeps that
  // teacher from being counted twice: a new one with an address gives 1 creation and no
  // modification.
  if (MettreAJour(ANumeroLigne, ACorresp, professeur) && !cree) AjouterModificationEntite("Professeur", true, 1);
  // Needs the teacher's number, so it comes after the search or creation. Its outcome does not
  // enter the count of modifications.
  if (ChampUtilise(ACorresp, FFamille)) FFamille->CreerEtAssocierFamilles(professeur);
  return true;
}

// ---- catalogue ---------------------------------------------------------------------------------------

namespace {

struct TypeColonneProfesseur {
  const char* NomRef;
  // Keeps a pointer to the resource instead of the text, so the header is loaded at each call of
  // CatalogueProfesseurs.
  const TChaineRessource* Entete;
  int32_t Largeur;
};

// Builds the resource key from the column name, for example "Professeurs_NOM" for "NOM". The
// address of the returned reference is stored, so the declared resource has to live as long as the
// table.
TypeColonneProfesseur ColonneProfesseur(const char* ANomRef, const char* AEntete, int32_t ALargeur) {
  return {ANomRef, &DeclarerChaineRessource("ImportProduit", std::string("Professeurs_") + ANomRef, AEntete), ALargeur};
}

// The order here is the order of the catalogue. Columns that have an import field carry the name
// given in DeclarerChamps, so a renamed field must be renamed here too. Some rows, such as "HSA"
// and "CLASSES", have no field there and serve the display only.
const std::vector<TypeColonneProfesseur> GColonnesProfesseurs = {
    ColonneProfesseur("NUMERO", "N° de professeur", 10),
    ColonneProfesseur("CIVILITE", "Civilité", 5),
    ColonneProfesseur("NOM", "Nom", 30),
    ColonneProfesseur("PRENOM", "Prénom", 16),
    ColonneProfesseur("FAMILLES", "Famille", 255),
    ColonneProfesseur("APPORT", "Apport", 8),
    ColonneProfesseur("Occupation", "Occupation", 8),
    ColonneProfesseur("OccPOND", "Occ. pondérée", 8),
    ColonneProfesseur("AHEE", "AHE-E", 8),
    ColonneProfesseur("AHEA", "AHE-A", 8),
    ColonneProfesseur("HSA", "HSA", 8),
    ColonneProfesseur("DISC", "Discipline", 24),
    ColonneProfesseur("DISCCL", "Code + Libellé", 24),
    ColonneProfesseur("DISCCODE", "Code discipline", 8),
    ColonneProfesseur("DISCLIB", "Libellé discipline", 15),
    ColonneProfesseur("MH", "Maxi Heures", 30),
    ColonneProfesseur("STATUT", "Statut", 50),
    ColonneProfesseur("CDC", "Nombre de conseils de classe", 8),
    ColonneProfesseur("ABSENCE", "Absences", 8),
    ColonneProfesseur("ABREV", "Abréviation", 5),
    ColonneProfesseur("EMAIL", "EMail", 60),
    ColonneProfesseur("DP", "Demi pension", 6),
    ColonneProfesseur("SMSEnvoye", "Accepte les SMS", 6),
    ColonneProfesseur("LOGIN", "Identifiant de connexion", 32),
    ColonneProfesseur("MDP", "Mot de passe", 12),
    ColonneProfesseur("Infos", "Informations", 40),
    ColonneProfesseur("CLASSES", "Classes", 255),
    ColonneProfesseur("Matiere", "Matière préférentielle", 30),
    ColonneProfesseur("NOMJEUNEFILLE", "Nom de jeune fille", 30),
    ColonneProfesseur("ADRESSE1", "Adresse 1", 32),
    ColonneProfesseur("ADRESSE2", "Adresse 2", 32),
    ColonneProfesseur("ADRESSE3", "Adresse 3", 32),
    ColonneProfesseur("ADRESSE4", "Adresse 4", 32),
    ColonneProfesseur("CODEPOSTAL", "Code postal", 5),
    ColonneProfesseur("VILLE", "Ville", 30),
    ColonneProfesseur("PAYS", "Pays", 30),
    ColonneProfesseur("TEL", "Téléphone", 20),
    ColonneProfesseur("INDIC", "Indicatif", 20),
    ColonneProfesseur("PORTABLE", "Portable", 20),
    ColonneProfesseur("PORTINDIC", "Portable avec indicatif", 40),
    ColonneProfesseur("DATENAIS", "Date de naissance", 10),
    ColonneProfesseur("LIEUNAI", "Lieu de naissance", 30),
    ColonneProfesseur("NINSEE", "Numéro Insee", 13),
    ColonneProfesseur("DISCRECRUT", "Discipline recrutement", 24),
    ColonneProfesseur("DISCRECRUTCL", "Code + Libellé", 24),
    ColonneProfesseur("DISCRECRUTCODE", "Code discipline de recrutement", 8),
    ColonneProfesseur("DISCRECRUTLIBELLE", "Libellé discipline de recrutement", 15),
    ColonneProfesseur("DATEAFFEC", "Date d'affectation", 10),
    ColonneProfesseur("MODAFFEC", "Modalité d'affectation", 25),
    ColonneProfesseur("MODSERV", "Modalité de service", 25),
    ColonneProfesseur("DATEINSP", "Date d'inspection", 10),
    ColonneProfesseur("NOTEINSP", "Note d'inspection", 8),
    ColonneProfesseur("GRADE", "Grade", 25),
    ColonneProfesseur("DATEGRADE", "Date d'entrée dans le grade", 10),
    ColonneProfesseur("ECHELON", "Echelon dans le grade", 8),
    ColonneProfesseur("DATEENTREEECHELON", "Date d'entrée dans l'échelon", 10),
    ColonneProfesseur("DIPLOME", "Diplôme", 60),
    ColonneProfesseur("FONCTION", "Fonction", 25),
    ColonneProfesseur("SUPPORT", "Support", 10),
    ColonneProfesseur("NATURESUPPORT", "Nature du support", 25)};

// Each category with the rows it holds.
struct TypeCategorieProfesseur {
  const TChaineRessource* Categorie;
  // Names of columns, written exactly as in GColonnesProfesseurs.
  std::vector<const char*> Lignes;
};
// A column may belong to more than one category: "DISCRECRUTCL" is listed under both the third and
// the fourth. Others, such as "NOM", are in none and get no entry from CategoriesProfesseurs.
const std::vector<TypeCategorieProfesseur> GCategoriesProfesseurs = {
    {&DeclarerChaineRessource("ImportProduit", "Professeurs_CatCoordonnees", "Coordonnées"),
     {"EMAIL", "SMSEnvoye", "ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOSTAL", "VILLE", "PAYS", "TEL",
      "INDIC", "PORTABLE", "PORTINDIC"}},
    {&DeclarerChaineRessource("ImportProduit", "Professeurs_CatDiscipline", "Discipline"),
     {"DISCCL", "DISCCODE", "DISCLIB"}},
    {&DeclarerChaineRessource("ImportProduit", "Professeurs_CatVS", "VS"),
     {"DISCRECRUT", "DISCRECRUTCL", "DISCRECRUTCODE", "DISCRECRUTLIBELLE", "DATEAFFEC", "MODAFFEC", "MODSERV",
      "DATEINSP", "NOTEINSP", "GRADE", "DATEGRADE", "ECHELON", "DATEENTREEECHELON", "DIPLOME", "FONCTION", "SUPPORT",
      "NATURESUPPORT"}},
    {&DeclarerChaineRessource("ImportProduit", "Professeurs_CatRecrutement", "Disc. Recrutement"),
     {"DISCRECRUTCL", "DISCRECRUTCODE", "DISCRECRUTLIBELLE"}}};

}  // namespace

std::vector<TypeViewImportExportChamp> CatalogueProfesseurs() {
  std::vector<TypeViewImportExportChamp> champs;
  for (const TypeColonneProfesseur& c : GColonnesProfesseurs)
    champs.push_back({c.NomRef, ChargerChaineRessource(*c.Entete), c.Largeur});
  return champs;
}

// Flattens the lists into one entry for each pair of column and category, in the order of the
// table. A column listed twice therefore comes out twice, and the 13, 3, 17 and 3 names give 36
// entries.
std::vector<TypeViewImportExportChampCategorie> CategoriesProfesseurs() {
  std::vector<TypeViewImportExportChampCategorie> categories;
  for (const TypeCategorieProfesseur& c : GCategoriesProfesseurs) {
    // Loaded once for the category and shared by its rows.
    const std::string nom = ChargerChaineRessource(*c.Categorie);
    for (const char* ligne : c.Lignes) categories.push_back({ligne, nom});
  }
  return categories;
}

}  // namespace nv
