// Option sets: binding, life of the trees and the option file; see options.h.
#include "app/options.h"

#include <filesystem>

#include "app/proprietes_xml.h"
#include "core/assertions.h"
#include "core/chaines.h"
#include "core/document_xml.h"
#include "core/fichiers.h"

namespace nv {

namespace {

std::string& RepertoireCourant() {
  static std::string repertoire;
  return repertoire;
}

}  // namespace

std::string TOptionsWrapper::RepertoireOptions() {
  const std::string& r = RepertoireCourant();
  return r.empty() ? RepertoireExecutable() : r;
}

void TOptionsWrapper::SetRepertoireOptions(const std::string& ARepertoire) {
  std::string r = ARepertoire;
  if (!r.empty() && r.back() != '/') r += '/';
  RepertoireCourant() = r;
}

// --- binding ----------------------------------------------------------------------------------------

template <class T>
void TOptionsWrapper::BindValeur(std::string_view APathProp, T& AVal, const T& AValDef, const std::string& ADescr,
                                 TypeModeLiaison AMode) {
  if (AMode == mlValidWrapper) {
    FValeurOptions.Lier(APathProp, AVal, TProprietes::sLire);
    return;
  }
  T defaut = AValDef;
  FValeurOptions.Lier(APathProp, AVal, TProprietes::sEcrire);
  FValeursParDefaut.Lier(APathProp, defaut, TProprietes::sEcrire);
  AjouterInfo(APathProp, ADescr, {}, {});
}

void TOptionsWrapper::Bind(std::string_view APathProp, int32_t& AVal, const int32_t& AValDef, const std::string& ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, uint32_t& AVal, const uint32_t& AValDef,
                           const std::string& ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, int64_t& AVal, const int64_t& AValDef, const std::string& ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, long double& AVal, const long double& AValDef,
                           const std::string& ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, TDateTime& AVal, const TDateTime& AValDef,
                           const std::string& ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, std::string& AVal, const std::string& AValDef,
                           const std::string& ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, bool& AVal, const bool& AValDef, const std::string& ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(std::string_view APathProp, TProprietes& AVal, TProprietes& AValDef,
                           const std::string& ADescr, TypeModeLiaison AMode) {
  if (AMode == mlValidWrapper) {
    FValeurOptions.Lier(APathProp, AVal, TProprietes::sLire);
    return;
  }
  FValeurOptions.Lier(APathProp, AVal, TProprietes::sEcrire);
  FValeursParDefaut.Lier(APathProp, AValDef, TProprietes::sEcrire);
  AjouterInfo(APathProp, ADescr, {}, {});
}

void TOptionsWrapper::BindSet(std::string_view APathProp, void* AVal, const void* AValDef, const std::string& ADescr,
                              int32_t ATaille, const TTypeInfo* ATypeInfoSetof, TypeModeLiaison AMode) {
  if (AMode == mlValidWrapper) {
    FValeurOptions.LierSet(APathProp, AVal, ATaille, TProprietes::sLire);
    return;
  }
  FValeurOptions.AjouterSet(APathProp, AVal, ATaille);
  FValeursParDefaut.AjouterSet(APathProp, AValDef, ATaille);
  std::string strDuType;
  std::vector<std::string> liste;
  if (ATypeInfoSetof) {
    strDuType = ATypeInfoSetof->Nom;
    if (ATypeInfoSetof->TypeElement) liste = ATypeInfoSetof->TypeElement->NomsValeurs;
  }
  AjouterInfo(APathProp, ADescr, std::move(strDuType), std::move(liste));
}

void TOptionsWrapper::AddSubTree(std::string_view ANomClef) {
  for (TProprietes* arbre : {&FValeurOptions, &FValeursParDefaut})
    if (!arbre->ProprieteExiste(ANomClef))
      arbre->Affecter(ANomClef, TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
}

void TOptionsWrapper::AjouterInfo(std::string_view AClef, const std::string& ADescr, std::string AStrDuType,
                                  std::vector<std::string> AListeEnum) {
  // Type names are shown without the program's namespace.
  for (size_t pos; (pos = AStrDuType.find("nv::")) != std::string::npos;) AStrDuType.erase(pos, 4);
  FAutresInfos.emplace_back(std::string(AClef), TAutreInfo{ADescr, std::move(AStrDuType), std::move(AListeEnum)});
}

const TAutreInfo* TOptionsWrapper::AutreInfo(std::string_view AClef) const {
  for (const auto& [clef, info] : FAutresInfos)
    if (ComparerChainesSelonLocale(clef, AClef, TypeComparaisonLocale::IgnorerCasse) == 0) return &info;
  return nullptr;
}

void TOptionsWrapper::Vider() {
  FValeurOptions.Vider();
  FValeursParDefaut.Vider();
  FAutresInfos.clear();
}

// --- the option file --------------------------------------------------------------------------------

std::string TOptionsWrapper::FichierSauvegarde() const { return RepertoireOptions() + FNomOptions + ".xml"; }

void TOptionsWrapper::FromFile() {
  const std::string fichier = FichierSauvegarde();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fichier, ec)) return;
  const std::string question = "Voulez-vous lire le fichier xml (" + ClassName() +
                               ") d'options alors que le logiciel a été compilé en mode release\r\n"
                               "et que le fichier xml ne contient pas forcément les options de production ?";
  if (MessageBoxStandard("", question, MB_YESNO | MB_ICONHAND) != IDYES) return;
  try {
    TDocumentXML document;
    document.ChargerFichier(fichier);
    xmlNodePtr racine = document.Racine();
    if (!racine) throw EExceptionSauvegardeurXML("Document XML sans élément racine");
    TSauvegardeurXML::LireXML(FValeurOptions, racine);
    Valider();
  } catch (const std::exception&) {
    // A file that does not fit the options is dropped, without a message.
    DeleteFile();
  }
}

void TOptionsWrapper::ToFile() const {
  try {
    TDocumentXML document;
    xmlNodePtr racine = document.CreerRacine("Options");
    TSauvegardeurXML::EcrireXML(&FValeurOptions, racine);
    document.SauverFichier(FichierSauvegarde());
  } catch (const std::exception&) {
    // Saving the options is a convenience of the editor: a failure leaves the former file.
  }
}

void TOptionsWrapper::DeleteFile() const {
  std::error_code ec;
  std::filesystem::remove(FichierSauvegarde(), ec);
}

}  // namespace nv
