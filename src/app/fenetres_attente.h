// The wait window and the progress window as the engine and the domain model use them: they know
// neither the windows nor whether there are any. The windowed programs register their windows in the
// extension registry; without them (the headless server, the tests) the defaults below stand in.
//
// Wait window: `Patienter`(text, processing) hands both to the registered `IFenetrePatience`, which
// shows the text while it runs the processing once, then closes; without one, the processing simply
// runs. Either way an exception of the processing passes to the caller (a window closes first).
//
// Progress window: `CreerFenetreProgression`(caption, style) answers the window the registered
// `IFabriqueFenetresProgression` makes; without a maker, or when it makes none, a
// `TFenetreProgressionSansAffichage`, which shows nothing and keeps the values it is given. The caller
// sets the maximum and the value, shows and hides it, and lets it go with its last reference.
//
// Ownership: counted references. Threads: the main thread, as the windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/interface.h"
#include "core/objet_interfacable.h"

namespace nv {

struct IFenetrePatience : virtual IInterface {
  static constexpr TGUID IID = Guid("{F2BC8148-DAED-48A2-A753-49C1DE9B6153}");
  // Shows ATexte, runs ATraitement once, closes (also when the processing raises, which passes on).
  virtual void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) = 0;
};

// The registered wait window; nil when none.
IPtr<IFenetrePatience> GetFenetrePatience();
void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement);

enum class TypeStyleFenetreProgression : uint8_t {
  SansFin,             // an endless marker
  DecompteAvecNombre,  // a count going down, the number shown
};

struct IFenetreProgression : virtual IInterface {
  static constexpr TGUID IID = Guid("{A9013559-E4CD-4BDF-90A9-ABD9F00A91F6}");
  virtual void SetValeurMax(uint32_t AValeurMax) = 0;
  virtual void SetValeur(uint32_t AValeur) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

struct IFabriqueFenetresProgression : virtual IInterface {
  static constexpr TGUID IID = Guid("{5EC0B97F-022A-431D-AFF2-8039FBDE20F3}");
  // Nil: no window for this one (the default stands in).
  virtual IPtr<IFenetreProgression> CreerFenetreProgression(const std::string& ACaption,
                                                            TypeStyleFenetreProgression AStyle) = 0;
};

// The window of the registered maker, else the default; never nil.
IPtr<IFenetreProgression> CreerFenetreProgression(const std::string& ACaption, TypeStyleFenetreProgression AStyle);

// The headless progress window: nothing shown, the caption, style and values kept.
class TFenetreProgressionSansAffichage : public TObjetInterfacable, public virtual IFenetreProgression {
  NV_CLASSE(TFenetreProgressionSansAffichage, TObjetInterfacable)
 public:
  TFenetreProgressionSansAffichage(const std::string& ACaption, TypeStyleFenetreProgression AStyle)
      : TObjetInterfacable(true), FCaption(ACaption), FStyle(AStyle) {}
  void SetValeurMax(uint32_t AValeurMax) override { FValeurMax = AValeurMax; }
  void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }
  void Afficher() override {}
  void Masquer() override {}

  const std::string& Caption() const { return FCaption; }
  TypeStyleFenetreProgression Style() const { return FStyle; }
  uint32_t ValeurMax() const { return FValeurMax; }
  uint32_t Valeur() const { return FValeur; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetreProgression>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FCaption;
  TypeStyleFenetreProgression FStyle;
  uint32_t FValeurMax = 0;
  uint32_t FValeur = 0;
};

}  // namespace nv
