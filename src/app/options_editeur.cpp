// Option sets: the operations of the internal parameter editor (listing, texts, editing, defaults).
// Options are the leaf values of the current-value tree, numbered in its enumeration order.
#include <algorithm>

#include "app/options.h"
#include "app/proprietes_xml.h"

namespace nv {

using TypeValeurProp = TProprietes::TypeValeurProp;

namespace {

constexpr const char* NomsTypes[TProprietes::NbTypesProp] = {"Integer", "Cardinal",   "Int64", "Extended", "STRING",
                                                             "Boolean", "Proprietes", "Set",   "Blob",     "TDateTime"};

}  // namespace

int TOptionsWrapper::GetNbOptions() const {
  int n = 0;
  for (auto e = FValeurOptions.GetEnumerator(); e->MoveNext();) ++n;
  return n;
}

void TOptionsWrapper::OptionNumero(int ANumero, std::string& ANom, TypeValeurProp& AValeur) const {
  int i = 0;
  for (auto e = FValeurOptions.GetEnumerator(); e->MoveNext(); ++i) {
    if (i != ANumero) continue;
    TProprietes::TypeCoupleEnumere couple = e->Current();
    ANom = couple.PathProp;
    AValeur = couple.ValeurProp;
    return;
  }
  throw EListError(MsgArgumentHorsLimites);
}

std::string TOptionsWrapper::NomOptionNumero(int ANumero) const {
  std::string nom;
  TypeValeurProp valeur;
  OptionNumero(ANumero, nom, valeur);
  return nom;
}

std::string TOptionsWrapper::DescriptionOptionNumero(int ANumero) const {
  const TAutreInfo* info = AutreInfo(NomOptionNumero(ANumero));
  return info ? info->Description : std::string();
}

bool TOptionsWrapper::EstValeurParDefautOptionNumero(int ANumero) const {
  std::string nom;
  TypeValeurProp valeur;
  OptionNumero(ANumero, nom, valeur);
  return TypeValeurProp::SontEgales(valeur, FValeursParDefaut.GetAvecException(nom));
}

std::string TOptionsWrapper::TypeOptionNumero(int ANumero) const {
  std::string nom;
  TypeValeurProp valeur;
  OptionNumero(ANumero, nom, valeur);
  const TAutreInfo* info = AutreInfo(nom);
  if (info && !info->StrDuType.empty()) return info->StrDuType;
  return valeur.TypeProp < TProprietes::NbTypesProp ? NomsTypes[valeur.TypeProp] : "";
}

std::string TOptionsWrapper::ValeurTexteOptionNumero(int ANumero) const {
  std::string nom;
  TypeValeurProp v;
  OptionNumero(ANumero, nom, v);
  const TAutreInfo* info = AutreInfo(nom);
  const std::vector<std::string> liste = info ? info->ListeEnum : std::vector<std::string>();
  switch (v.TypeProp) {
    case TProprietes::tvInteger:
      if (v.VInteger >= 0 && static_cast<size_t>(v.VInteger) < liste.size())
        return liste[static_cast<size_t>(v.VInteger)];
      return std::to_string(v.VInteger);
    case TProprietes::tvCardinal: return std::to_string(v.VCardinal);
    case TProprietes::tvInt64: return std::to_string(v.VInt64);
    case TProprietes::tvExtended: {
      // The French number format of the user's settings: a comma before the decimals.
      std::string texte = ReelEnTexteXML(v.VExtended);
      std::replace(texte.begin(), texte.end(), '.', ',');
      return texte;
    }
    case TProprietes::tvString: return v.VString;
    case TProprietes::tvBoolean: return v.VBoolean ? "TRUE" : "FALSE";
    case TProprietes::tvProprietes: return "...";
    case TProprietes::tvSet: {
      std::string texte;
      if (liste.empty()) {
        TEncodageSetOf::EncoderSetOfEnCHaine(texte, v.VSet);
        return texte;
      }
      for (int e = 0; e < 256; ++e) {
        if (!SetContient(v.VSet, e)) continue;
        if (!texte.empty()) texte += ", ";
        texte += static_cast<size_t>(e) < liste.size() ? liste[static_cast<size_t>(e)] : std::to_string(e);
      }
      return "[" + texte + "]";
    }
    case TProprietes::tvBlob: return "Blob";
    case TProprietes::tvTDateTime: return DateEnChaineCourte(v.VTDateTime);
  }
  return {};
}

bool TOptionsWrapper::EditerOptionNumero(int ANumero, TObject* AParent) {
  std::string nom;
  TypeValeurProp valeur;
  OptionNumero(ANumero, nom, valeur);
  if (valeur.TypeProp == TProprietes::tvBoolean) {
    FValeurOptions.Affecter(nom, TypeValeurProp::DepuisBoolean(!valeur.VBoolean));
    return true;
  }
  // Without a value editor there is nobody to ask: the option stays as it is.
  if (!FOptionSaisiesDiverses) return true;
  const TAutreInfo* info = AutreInfo(nom);
  const std::string caption = "Modification de " + nom + " (" + TypeOptionNumero(ANumero) + ")";
  // The editor works on its own copy, so the tree's value stays intact until it is confirmed.
  TypeValeurProp saisie = valeur;
  saisie.SeraFinalise = false;
  if (saisie.VProprietes) saisie.VProprietes = saisie.VProprietes->CreerCopie().release();
  if (saisie.VBuffer) {
    auto* copie = new uint8_t[static_cast<size_t>(saisie.VTaille)];
    std::copy(saisie.VBuffer, saisie.VBuffer + saisie.VTaille, copie);
    saisie.VBuffer = copie;
  }
  if (FOptionSaisiesDiverses->SaisirUneValeurPropriete(saisie, caption, AParent,
                                                       info ? info->ListeEnum : std::vector<std::string>()))
    FValeurOptions.Affecter(nom, std::move(saisie));
  return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int ANumero) {
  const std::string nom = NomOptionNumero(ANumero);
  FValeurOptions.Affecter(nom, FValeursParDefaut.GetAvecException(nom));
  return true;
}

}  // namespace nv
