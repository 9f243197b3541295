// The converters used while an older base is read or merged: a dictionary of named translators
// (`TDictionnaireConvertisseurs`), the translator of Cardinal values from old to new
// (`TTranslateurCardinal`), and the interface of translators with work to do once the whole base is
// read (`IConvertisseurPostLecture`).
//
// Ownership: the dictionary owns its translators (freed with it); a translator is held by the
// dictionary alone (its interfaces are not counted). The post-read list keeps names only, so a
// translator removed meanwhile is skipped. Threads: the base's thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/interface.h"
#include "core/objet.h"
#include "core/objet_interfacable.h"

namespace nv {

// A translator of old Cardinal values into new ones.
struct ITranslateurCardinal : virtual IInterface {
  static constexpr TGUID IID = Guid("{6C2E8F14-93B7-4A0D-B5E1-2D7A4C9F8E36}");
  // Adds a pair; an old value already present raises EListError.
  virtual void Ajouter(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
  // 0 for 0, the new value when known, else 0.
  virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;
};

// A translator with work to do after the whole base was read.
struct IConvertisseurPostLecture : virtual IInterface {
  static constexpr TGUID IID = Guid("{A9047D3E-1F6B-4C82-8E5D-03B6F2A7C914}");
  virtual void TraiterPostLecture() = 0;
};

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
  NV_CLASSE(TTranslateurCardinal, TObjetInterfacable)
 public:
  TTranslateurCardinal() : TObjetInterfacable(false) {}
  void Ajouter(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
  uint32_t Translater(uint32_t AAncienneValeur) override;
  int32_t Count() const { return static_cast<int32_t>(FDictionnaire.size()); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::map<uint32_t, uint32_t> FDictionnaire;
};

class TDictionnaireConvertisseurs : public TObject {
  NV_CLASSE(TDictionnaireConvertisseurs, TObject)
 public:
  TDictionnaireConvertisseurs() = default;
  ~TDictionnaireConvertisseurs() override;

  // Takes the translator over; a name already present raises EListError (the translator is then
  // freed). A translator with IConvertisseurPostLecture joins the post-read list.
  void AjouterTranslateur(const std::string& ANom, TObject* ATranslateur);
  // A new TTranslateurCardinal under that name.
  void AjouterTranslateurCardinal(const std::string& ANom);
  // The translator or nil.
  TObject* Get(const std::string& ANom) const;
  // Frees and removes the translator of that name; false when absent.
  bool Supprimer(const std::string& ANom);
  // Adds the pair when the named translator translates Cardinals.
  void AjouterTranslation(const std::string& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
  // The new value through the named translator; 0 without it or when it does not translate
  // Cardinals.
  uint32_t Translater(const std::string& ANom, uint32_t AAncienneValeur) const;
  // The post-read work of each listed translator still present, in the order added.
  void TraiterPostLecture();
  int32_t Count() const { return static_cast<int32_t>(FConvertisseurs.size()); }
  const std::vector<std::string>& ListeConvertisseursPostLecture() const { return FListeConvertisseursPostLecture; }

 private:
  std::map<std::string, TObject*> FConvertisseurs;  // owned
  std::vector<std::string> FListeConvertisseursPostLecture;
};

}  // namespace nv
