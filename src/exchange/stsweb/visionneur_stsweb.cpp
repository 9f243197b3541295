// The viewer of an STS-Web file and its dialog's model (visionneur_stsweb.h).
#include "exchange/stsweb/visionneur_stsweb.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/objet.h"

namespace nv {

namespace {

// Without network, entity substitution or DTD loading; CDATA sections as text (as xsltproc reads).
constexpr int OptionsLecture = XML_PARSE_NONET | XML_PARSE_NOCDATA;

struct TLibererFeuille {
  void operator()(xsltStylesheetPtr AFeuille) const { xsltFreeStylesheet(AFeuille); }
};
struct TLibererContexte {
  void operator()(xsltTransformContextPtr AContexte) const { xsltFreeTransformContext(AContexte); }
};
struct TLibererPreferences {
  void operator()(xsltSecurityPrefsPtr APreferences) const { xsltFreeSecurityPrefs(APreferences); }
};
struct TLibererDocument {
  void operator()(xmlDocPtr ADocument) const { xmlFreeDoc(ADocument); }
};
using TDocument = std::unique_ptr<xmlDoc, TLibererDocument>;

// A page's text as the serialiser hands it over.
int EcrireDansTexte(void* ATexte, const char* AOctets, int ALongueur) {
  // libxml2 may call this several times for one page, so the text is appended; returning the full
  // length tells it that every byte was taken.
  static_cast<std::string*>(ATexte)->append(AOctets, static_cast<size_t>(ALongueur));
  return ALongueur;
}

IPtr<IErreurStatut> Statut(const std::string& AMessage, bool ADebug = false) {
  return IPtr<IErreurStatut>(
      Creer<TErreurStatut>(AMessage, TypeErreurStatuts{TS_ERREUR, ADebug ? TS_TRACEDEBUG : TS_TRACEUSER}));
}

// The messages libxslt reports during one transform, kept for its status.
void NoterErreur(void* AContexte, const char* AFormat, ...) {
  // One message is cut at 1023 characters, vsnprintf keeping the last byte for the terminator; the
  // messages themselves accumulate, as libxslt often reports one error in several calls.
  char texte[1024];
  va_list arguments;
  va_start(arguments, AFormat);
  std::vsnprintf(texte, sizeof texte, AFormat, arguments);
  va_end(arguments);
  *static_cast<std::string*>(AContexte) += texte;
}

// The document read as the transforms read it; its status when it cannot be.
IPtr<IErreurStatut> LireDocument(const std::string& ADocument, TDocument& AResultat) {
  AResultat.reset(xmlReadFile(ADocument.c_str(), nullptr, OptionsLecture | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!AResultat) return Statut(FormaterMessage(MsgErreurChargementDocument, {ADocument}));
  if (!xmlDocGetRootElement(AResultat.get())) return Statut(MsgDocumentSansParent, true);
  return nullptr;
}

// One transform of the read document (the associated file, when given, as the stylesheets' parameter);
// with ALibererDocument the document goes once the result is made.
IPtr<IErreurStatut> Appliquer(TDocument& ADocument, bool ALibererDocument, const std::string& AFeuille,
                              const std::string& AAssocie, std::string& AHTML) {
  AHTML.clear();
  const std::string nomFeuille = std::filesystem::path(AFeuille).filename().string();
  xmlDocPtr documentFeuille =
      xmlReadFile(AFeuille.c_str(), nullptr, OptionsLecture | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!documentFeuille) return Statut(FormaterMessage(MsgErreurChargementDocument, {AFeuille}));
  // Declared before restaurer: the handlers hold its address, so it must be destroyed after they
  // are reset.
  std::string erreurs;
  xsltSetGenericErrorFunc(&erreurs, NoterErreur);
  xmlSetGenericErrorFunc(&erreurs, NoterErreur);
  // Puts the libraries' default handlers back on each later way out, early returns included;
  // without it a later libxml2 message would be written into a string that no longer exists.
  struct TRestaurer {
    ~TRestaurer() {
      xsltSetGenericErrorFunc(nullptr, nullptr);
      xmlSetGenericErrorFunc(nullptr, nullptr);
    }
  } restaurer;
  std::unique_ptr<xsltStylesheet, TLibererFeuille> feuille(xsltParseStylesheetDoc(documentFeuille));
  if (!feuille) {
    // A failed parse leaves the document with the caller; on success feuille owns it and frees it
    // with itself.
    xmlFreeDoc(documentFeuille);
    return Statut(FormaterMessage(MsgErreurTransformation, {nomFeuille, erreurs}));
  }
  // Must outlive contexte, which only points to it; the declaration order gives the reverse order
  // of destruction.
  std::unique_ptr<xsltSecurityPrefs, TLibererPreferences> preferences(xsltNewSecurityPrefs());
  // XSLT_SECPREF_READ_FILE is not in the list, because the stylesheets open the associated file by
  // its path.
  for (const xsltSecurityOption option :
       {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
    xsltSetSecurityPrefs(preferences.get(), option, xsltSecurityForbid);
  std::unique_ptr<xsltTransformContext, TLibererContexte> contexte(
      xsltNewTransformContext(feuille.get(), ADocument.get()));
  if (!contexte) return Statut(FormaterMessage(MsgErreurTransformation, {nomFeuille, "contexte"}));
  xsltSetCtxtSecurityPrefs(preferences.get(), contexte.get());
  // The documents the stylesheet reads (the associated file) as safely as the document itself.
  xsltSetCtxtParseOptions(contexte.get(), OptionsLecture);
  // The value is passed as a literal string and not as an XPath expression, so a path such as
  // /tmp/l'import.xml needs no escaping. An empty association sets no parameter.
  if (!AAssocie.empty() &&
      xsltQuoteOneUserParam(contexte.get(), reinterpret_cast<const xmlChar*>(ParametreDocumentImportAssocie),
                            reinterpret_cast<const xmlChar*>(AAssocie.c_str())) != 0)
    return Statut(FormaterMessage(MsgErreurTransformation, {nomFeuille, erreurs}));
  TDocument resultat(
      xsltApplyStylesheetUser(feuille.get(), ADocument.get(), nullptr, nullptr, nullptr, contexte.get()));
  // A result can exist although the transform went wrong, for instance after an xsl:message that
  // terminates, so the context's state is tested too, and before the context is released.
  if (!resultat || contexte->state != XSLT_STATE_OK)
    return Statut(FormaterMessage(MsgErreurTransformation, {nomFeuille, erreurs}));
  // The result stands alone: the context and, after the last transform, the document go before the page's
  // text is written, which then takes the memory they held instead of more.
  contexte.reset();
  // The caller's pointer becomes null, so only the last transform of a document may ask for this.
  // The context had to go first because it refers to the document.
  if (ALibererDocument) ADocument.reset();
  // The page's text written straight into AHTML, in the stylesheet's output encoding (none for UTF-8).
  const xmlChar* encodage = nullptr;
  XSLT_GET_IMPORT_PTR(encodage, feuille.get(), encoding)
  xmlCharEncodingHandlerPtr encodeur =
      encodage ? xmlFindCharEncodingHandler(reinterpret_cast<const char*>(encodage)) : nullptr;
  if (encodeur && xmlStrEqual(reinterpret_cast<const xmlChar*>(encodeur->name), BAD_CAST "UTF-8")) encodeur = nullptr;
  // No close callback: the target string belongs to the caller. Once created, the buffer owns the
  // encoder and releases it when closed.
  xmlOutputBufferPtr sortie = xmlOutputBufferCreateIO(EcrireDansTexte, nullptr, &AHTML, encodeur);
  if (!sortie) {
    if (encodeur) xmlCharEncCloseFunc(encodeur);
    return Statut(FormaterMessage(MsgErreurTransformation, {nomFeuille, erreurs}));
  }
  const int ecrits = xsltSaveResultTo(sortie, resultat.get(), feuille.get());
  // The close stands first in the condition so that it runs even when saving failed; it also
  // flushes the last bytes, so AHTML is complete only after it.
  if (xmlOutputBufferClose(sortie) < 0 || ecrits < 0) {
    // A partly written page is dropped, which keeps AHTML empty on every error.
    AHTML.clear();
    return Statut(FormaterMessage(MsgErreurTransformation, {nomFeuille, erreurs}));
  }
  return nullptr;
}

std::string DossierAvecDelimiteur(std::string ADossier) {
  if (!ADossier.empty() && ADossier.back() != '/') ADossier += '/';
  return ADossier;
}

}  // namespace

std::string DossierPagesVisionneurSTSWeb() {
  std::string dossier = TDirectory::SpecialFolder(CSIDL_LOCAL_APPDATA);
  if (dossier.empty()) {
    // The user's data folder not made yet: made here, never a shared folder instead.
    const char* donnees = std::getenv("XDG_DATA_HOME");
    const char* maison = std::getenv("HOME");
    // An unset or empty XDG_DATA_HOME falls back on HOME: with HOME=/home/u the pages go to
    // /home/u/.local/share/ZYV/xslt/.
    dossier = donnees && *donnees ? std::string(donnees) : std::string(maison ? maison : "") + "/.local/share";
  }
  dossier = DossierAvecDelimiteur(dossier) + "ZYV/xslt/";
  TDirectory::CreateDirectory(dossier);
  return dossier;
}

std::string DossierFeuillesVisionneurSTSWeb() { return DossierAvecDelimiteur(RepertoireExecutable()) + "xslt/"; }

bool TVisionneurSTSWeb::isFichierImport(const std::string& ANomFichier, IPtr<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (ANomFichier.empty()) return false;
  TDocument document(
      xmlReadFile(ANomFichier.c_str(), nullptr, OptionsLecture | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  const xmlNode* racine = document ? xmlDocGetRootElement(document.get()) : nullptr;
  if (!racine) {
    AErreur = Statut(FormaterMessage(MsgErreurChargementDocument, {ANomFichier}));
    return false;
  }
  // Any other root, that of an export file included, gives false with AErreur left null; only
  // AErreur tells a different kind of file from an unreadable one.
  return std::strcmp(reinterpret_cast<const char*>(racine->name), RacineFichierImportSTS) == 0;
}

IPtr<IErreurStatut> TVisionneurSTSWeb::Transformer(const std::string& ADocument, const std::string& AFeuille,
                                                   std::string& AHTML) const {
  AHTML.clear();
  TDocument document;
  if (IPtr<IErreurStatut> erreur = LireDocument(ADocument, document)) return erreur;
  return Appliquer(document, true, AFeuille, FFichierImportAssocie, AHTML);
}

IPtr<IErreurStatut> TVisionneurSTSWeb::TransformerPages(const std::string& ADocument,
                                                        const std::string& AFeuilleDonnees,
                                                        const std::string& AFeuilleMenu, std::string& ADonnees,
                                                        std::string& AMenu) const {
  ADonnees.clear();
  AMenu.clear();
  TDocument document;
  if (IPtr<IErreurStatut> erreur = LireDocument(ADocument, document)) return erreur;
  // The small menu first, so that the document can go before the data page's text is written.
  IPtr<IErreurStatut> erreurMenu = Appliquer(document, false, AFeuilleMenu, FFichierImportAssocie, AMenu);
  // Runs even when the menu failed, so ADonnees can hold a full page while the returned status is
  // the menu's error.
  IPtr<IErreurStatut> erreur = Appliquer(document, true, AFeuilleDonnees, FFichierImportAssocie, ADonnees);
  return erreur ? erreur : erreurMenu;
}

IPtr<IErreurStatut> TVisionneurSTSWeb::Visionner(const TOuvreur& AOuvreur) {
  const std::string feuilles = DossierFeuillesVisionneurSTSWeb();
  const std::string feuilleMenu = feuilles + (FIsFichierImport ? "importMenu.xslt" : "exportMenu.xslt");
  const std::string feuilleDonnees = feuilles + (FIsFichierImport ? "importDonnees.xslt" : "exportDonnees.xslt");
  const std::string pages = DossierPagesVisionneurSTSWeb();
  FPageDonnees = pages + "donnees.html";
  FPageMenu = pages + "menu.html";
  // Both files are opened before the transforms, so an unwritable folder is reported before the
  // costly work. Opening truncates: the previous pages are gone even if the transforms then fail.
  std::ofstream donnees(FPageDonnees, std::ios::binary | std::ios::trunc);
  if (!donnees) return Statut(MsgErreurOuvertureFichier);
  std::ofstream menu(FPageMenu, std::ios::binary | std::ios::trunc);
  if (!menu) return Statut(MsgErreurOuvertureFichier);
  std::string htmlDonnees, htmlMenu;
  IPtr<IErreurStatut> erreur = TransformerPages(FFichierAVisionner, feuilleDonnees, feuilleMenu, htmlDonnees, htmlMenu);
  // Written even on error: when the document cannot be read both texts are empty, so donnees.html
  // holds a single newline and menu.html nothing.
  donnees << htmlDonnees << "\n";
  menu << htmlMenu;
  // Closed before the state is tested, because closing flushes and can itself fail, and before the
  // opener reads the menu.
  donnees.close();
  menu.close();
  if (!erreur && (donnees.fail() || menu.fail())) erreur = Statut(MsgErreurOuvertureFichier);
  if (!erreur && AOuvreur && !AOuvreur(FPageMenu)) erreur = Statut(FormaterMessage(MsgCommandeNavigateur, {FPageMenu}));
  return erreur;
}

void TVisionneurSTSWeb::VisionnerDocumentSTSWeb(const TDialogue& ADialogue, const TOuvreur& AOuvreur,
                                                IPtr<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // An empty ADialogue counts as a refusal. A dialog that confirms is expected to have filled this
  // object's fields, as Confirmer does.
  if (!ADialogue || !ADialogue(*this)) {
    AErreur = Statut(MsgErreurDialogueVisionneur, true);
    return;
  }
  if (!FFichierAVisionner.empty()) AErreur = Visionner(AOuvreur);
}

// --- the dialog's model ----------------------------------------------------------------------------------

void TModeleVisionneurSTSWeb::FormShow() {
  // FAssocierCoche is not among the fields reset: the box keeps its state between showings, and
  // EditPathChange derives the browse button from it again.
  FFichier.clear();
  FFichierAssocie.clear();
  FIsFichierImport = false;
  FVisionnerActif = false;
  FVerificationVisible = false;
  FOptionVisible = false;
  FParcourirAssocierActif = false;
  MettreAJourBoutonVisionner();
}

void TModeleVisionneurSTSWeb::EditPathChange(const std::string& AChemin) {
  FFichier = AChemin;
  if (AChemin.empty()) return;
  // The load error is dropped here: an unreadable file is treated as an export one, and
  // LireDocument reports the failure when the viewing runs.
  IPtr<IErreurStatut> ignoree;
  FIsFichierImport = TVisionneurSTSWeb::isFichierImport(AChemin, ignoree);
  FOptionVisible = !FIsFichierImport;
  FParcourirAssocierActif = FAssocierCoche;
  MettreAJourBoutonVisionner();
}

void TModeleVisionneurSTSWeb::CheckBoxAssocierChange(bool ACoche) {
  FAssocierCoche = ACoche;
  FParcourirAssocierActif = FAssocierCoche;
  MettreAJourBoutonVisionner();
}

void TModeleVisionneurSTSWeb::EditPathAssocierChange(const std::string& AChemin) {
  FFichierAssocie = AChemin;
  IPtr<IErreurStatut> ignoree;
  // An empty or unreadable path also raises the warning, since isFichierImport answers false for
  // both.
  FVerificationVisible = !TVisionneurSTSWeb::isFichierImport(AChemin, ignoree);
  MettreAJourBoutonVisionner();
}

void TModeleVisionneurSTSWeb::MettreAJourBoutonVisionner() {
  // An import file needs nothing more; an export file with the box ticked needs an associated file
  // that passed the check. With "e.xml" chosen, the box ticked and no association, the button is
  // inactive until a valid import file is given or the box is cleared.
  FVisionnerActif =
      !FFichier.empty() && (FIsFichierImport || !FAssocierCoche || (!FFichierAssocie.empty() && !FVerificationVisible));
}

void TModeleVisionneurSTSWeb::Confirmer(TVisionneurSTSWeb& AVisionneur) const {
  AVisionneur.FFichierAVisionner = FFichier;
  AVisionneur.FIsFichierImport = FIsFichierImport;
  // A path left from an earlier choice is not passed on when the file is an import or the box is
  // cleared; the empty string makes Appliquer set no parameter.
  AVisionneur.FFichierImportAssocie = !FIsFichierImport && FAssocierCoche ? FFichierAssocie : std::string();
}

}  // namespace nv
