// Week domains: the value's own operations, the comparers, the set operations of TMethodesDomaine and
// the bracketed and flat texts. The calendar and month forms are in domaine_calendrier.cpp, the date
// phrases in domaine_phrases.cpp.
#include "core/domaine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "core/chaines.h"
#include "core/comparateurs.h"
#include "core/serialiseurs.h"

namespace nv {
namespace {

// The runs of consecutive members among APremier..ADernier, written "a..b" or "a", joined by ",",
// between brackets.
std::string TexteDesPlages(int APremier, int ADernier, const std::function<bool(int)>& AContient,
                           const std::function<std::string(int)>& ATexte) {
  std::string t = "[";
  bool premier = true;
  for (int w = APremier; w <= ADernier; ++w) {
    if (!AContient(w)) continue;
    int fin = w;
    while (fin < ADernier && AContient(fin + 1)) ++fin;
    if (!premier) t += ",";
    premier = false;
    t += ATexte(w);
    if (fin > w) t += ".." + ATexte(fin);
    w = fin;
  }
  return t + "]";
}

std::string Decimal(int w) { return std::to_string(w); }

// A signed 32-bit decimal integer, blanks around allowed.
bool LireEntier(std::string_view s, int& AValeur) {
  s = Rogner(s);
  bool negatif = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negatif = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 2147483648) return false;
  }
  v = negatif ? -v : v;
  if (v > 2147483647) return false;
  AValeur = static_cast<int>(v);
  return true;
}

}  // namespace

// ---- TypeDomaine -----------------------------------------------------------------------------------

void TypeDomaine::Inclure(int ASemaine) {
  if (ASemaine >= 0 && ASemaine < 56) FSemaines.Octets[ASemaine >> 3] |= static_cast<uint8_t>(1u << (ASemaine & 7));
}

void TypeDomaine::Exclure(int ASemaine) {
  if (ASemaine >= 0 && ASemaine < 56) FSemaines.Octets[ASemaine >> 3] &= static_cast<uint8_t>(~(1u << (ASemaine & 7)));
}

void TypeDomaine::InclureIntervalle(int a, int b) {
  for (int w = std::max(a, 1); w <= std::min(b, SemaineMax); ++w) Inclure(w);
}

int TypeDomaine::NombreSemaines() const { return std::popcount(ValeurMasquee()); }

int TypeDomaine::PremiereSemaine() const {
  const uint64_t v = ValeurMasquee();
  return v == 0 ? 0 : std::countr_zero(v);
}

int TypeDomaine::DerniereSemaine() const {
  const uint64_t v = ValeurMasquee();
  return v == 0 ? 0 : 63 - std::countl_zero(v);
}

std::string TypeDomaine::ToString() const {
  return TexteDesPlages(
      1, SemaineMax + 1, [this](int w) { return Contient(w); }, Decimal);
}

bool TypeDomaine::LireNumeroSemaine(std::string_view AChaine, int& ASemaine) {
  int w = 0;
  if (!LireEntier(AChaine, w) || w < 1 || w > SemaineMax) return false;
  ASemaine = w;
  return true;
}

bool TypeDomaine::TryFromString(std::string_view AChaine, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide();
  if (AChaine.size() < 2 || AChaine.front() != '[' || AChaine.back() != ']') return false;
  std::string liste(AChaine.substr(1, AChaine.size() - 2));
  TypeDomaine d;
  while (!liste.empty()) {
    const std::string element = TMethodesChaine::ExtraireChaineDelim(liste, U',');
    const size_t p = element.find("..");
    int a = 0, b = 0;
    if (p == std::string::npos) {
      if (!LireNumeroSemaine(element, a)) return false;
      d.Inclure(a);
    } else {
      if (!LireNumeroSemaine(std::string_view(element).substr(0, p), a) ||
          !LireNumeroSemaine(std::string_view(element).substr(p + 2), b))
        return false;
      d.InclureIntervalle(a, b);
    }
  }
  ADomaine = d;
  return true;
}

// ---- Comparers -------------------------------------------------------------------------------------

namespace {
TypeDomaine LireDomaine(const void* p) {
  TypeDomaine d;
  std::memcpy(&d, p, sizeof d);
  return d;
}
}  // namespace

int ComparerDomaines(const void* a, const void* b) {
  const uint64_t va = LireDomaine(a).ValeurMasquee(), vb = LireDomaine(b).ValeurMasquee();
  return va < vb ? -1 : va > vb ? 1 : 0;
}

int ComparerDomainesCompat(const void* a, const void* b) {
  const uint64_t va = LireDomaine(a).ValeurMasquee(), vb = LireDomaine(b).ValeurMasquee();
  const uint64_t difference = va ^ vb;
  if (difference == 0) return 0;
  return (va >> std::countr_zero(difference) & 1) ? -1 : 1;
}

namespace {
class TStringReprDomaine {
 public:
  static std::string ToStringRepr(const void* AContenu) { return LireDomaine(AContenu).ToString(); }
  static bool FromStrinRepr(void* AContenu, const std::string& ARepr) {
    TypeDomaine domaine;
    if (!TypeDomaine::TryFromString(ARepr, domaine)) return false;
    std::memcpy(AContenu, &domaine, sizeof domaine);
    return true;
  }
};
}  // namespace

template <>
struct AttributsType<TypeDomaine> {
  static constexpr TComparateur_ Comparateur = &ComparerDomaines;
  static constexpr TSerialiseur_ Serialiseur = &TBaseSerialiseur::SerialiserInt64;
  static constexpr const TStringReprDecl* StringRepr = DefaultStringRepr<TStringReprDomaine>();
};

const TTypeInfo* TypeInfoDe<TypeDomaine>::Get() {
  static const TTypeInfo* info = detail::NouvelleInfo<TypeDomaine>("TypeDomaine", TTypeKind::tkRecord);
  return info;
}

std::string ToStringReprDomaine(const TypeDomaine& ADomaine) {
  std::string t = "[";
  for (int w = 0; w < 56; ++w) {
    if (!ADomaine.FSemaines.Contient(w)) continue;
    if (t.size() > 1) t += ",";
    t += std::to_string(w);
  }
  return t + "]";
}

// ---- TMethodesDomaine: sets ------------------------------------------------------------------------

int TMethodesDomaine::ChercherLaIemeSemaine(const TypeDomaine& ADomaine, int AIeme) {
  int n = 0;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (ADomaine.Contient(w) && ++n == AIeme) return w;
  return 0;
}

int TMethodesDomaine::RangSemaine(int ASemaine, const TypeDomaine& ADomaine) {
  const bool membre = ADomaine.Contient(ASemaine);
  int n = 0;
  for (int w = 1; w <= ASemaine; ++w)
    if (ADomaine.Contient(w) == membre) ++n;
  return n;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  return DomaineEnInt64(ADomaine1) > DomaineEnInt64(ADomaine2);
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, int ANombreSemaines) {
  TypeDomaine r;
  int n = 0;
  for (int w = 1; w <= TypeDomaine::SemaineMax && n < ANombreSemaines; ++w)
    if (ADomaine.Contient(w)) {
      r.Inclure(w);
      ++n;
    }
  return r;
}

void TMethodesDomaine::Decomposer(const TypeDomaine& ADomaine, int& ADebut, int& AFin, bool& AEstComplet) {
  ADebut = ADomaine.PremiereSemaine();
  AFin = ADebut;
  AEstComplet = false;
  if (ADebut == 0) return;
  while (AFin < TypeDomaine::SemaineMax && ADomaine.Contient(AFin + 1)) ++AFin;
  AEstComplet = ADomaine.NombreSemaines() == AFin - ADebut + 1;
}

void TMethodesDomaine::Decomposer(const TypeDomaine& ADomaine, int& ADebut, int& AFin) {
  bool complet = false;
  Decomposer(ADomaine, ADebut, AFin, complet);
}

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
  int d = 0, f = 0;
  bool complet = false;
  Decomposer(ADomaine, d, f, complet);
  return complet;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
  const int premiere = ADomaine.PremiereSemaine(), derniere = ADomaine.DerniereSemaine();
  ADomaine = TypeDomaine::DomaineVide();
  ADomaine.InclureIntervalle(premiere, derniere);
}

void TMethodesDomaine::SupprimerLesSemaines(int ADebut, int AFin, TypeDomaine& ADomaine) {
  for (int w = std::max(ADebut, 0); w <= std::min(AFin, 55); ++w) ADomaine.Exclure(w);
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine = TypeDomaine::DepuisValeur(ADomaine.Valeur() ^ AMasque.ValeurMasquee());
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, int& ADebut, int& AFin, bool& AEstEnQuinzaine) {
  AEstEnQuinzaine = false;
  int d = 0, f = 0;
  Decomposer(ADomaine, d, f);
  ADebut = d;
  AFin = f;
  if (d == 0 || d != f) return;
  TypeDomaine copie = ADomaine;
  copie.Exclure(d);
  int d2 = 0, f2 = 0;
  Decomposer(copie, d2, f2);
  if (d2 == 0 || d2 != f2 || d2 != d + 2) return;
  AEstEnQuinzaine = true;
  AFin = d2;
  copie.Exclure(d2);
  while (!copie.EstVide()) {
    Decomposer(copie, d2, f2);
    if (d2 != f2 || d2 != AFin + 2) break;
    AFin = d2;
    copie.Exclure(d2);
  }
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  TypeDomaine copie = ADomaine;
  while (!copie.EstVide()) {
    int debut = 0, fin = 0;
    bool quinzaine = false;
    EstEnQuinzaine(copie, debut, fin, quinzaine);
    if (quinzaine)
      ADomaine.InclureIntervalle(debut, fin);
    else
      Decomposer(copie, debut, fin);
    SupprimerLesSemaines(debut, fin, copie);
  }
}

bool TMethodesDomaine::Etendre(int ANombreSemainesAvant, int ANombreSemainesApres, const TypeDomaine& ADomaine,
                               TypeDomaine& ADomaineEtendu) {
  // Every run is widened on its own and the widened runs are joined: a run swallowed by the widening
  // of the run before it still widens the result by its own end.
  TypeDomaine resultat, copie = ADomaine;
  while (!copie.EstVide()) {
    int debut = 0, fin = 0;
    Decomposer(copie, debut, fin);
    SupprimerLesSemaines(debut, fin, copie);
    debut = debut - ANombreSemainesAvant >= 1 ? debut - ANombreSemainesAvant : 1;
    fin = std::min(fin + ANombreSemainesApres, TypeDomaine::SemaineMax);
    resultat.InclureIntervalle(debut, fin);
  }
  ADomaineEtendu = resultat;
  return !(resultat == ADomaine);
}

void TMethodesDomaine::Alterner(bool AOnAllume, bool AAuDebut, int ANombre, int ASur, TypeDomaine& ADomaine) {
  if (ADomaine.EstVide() || ASur < 1) return;
  const int premiere = ADomaine.PremiereSemaine(), derniere = ADomaine.DerniereSemaine();
  int p = 1;
  for (int w = premiere; w <= derniere; ++w) {
    if (AAuDebut ? p <= ANombre : p > ASur - ANombre) {
      if (AOnAllume)
        ADomaine.Inclure(w);
      else
        ADomaine.Exclure(w);
    }
    p = p % ASur + 1;
  }
}

// ---- TMethodesDomaine: texts -----------------------------------------------------------------------

std::string TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate) {
  return TexteDesPlages(
      1, TypeDomaine::SemaineMax + 1, [&](int w) { return ADomaine.Contient(w); },
      [&](int w) { return TMethodesCalendrier::NumeroSemaineEnChaine(w, APremiereDate, ACalendaire); });
}

void TMethodesDomaine::ExtraireNumerosSemaines(std::string_view AValeur, std::vector<int>& ANumeros) {
  ANumeros.clear();
  const std::string_view t = Rogner(AValeur);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return;
  std::string liste(t.substr(1, t.size() - 2));
  while (!liste.empty()) {
    const std::string element = TMethodesChaine::ExtraireChaineDelim(liste, U',');
    const size_t p = element.find("..");
    int a = 0, b = 0;
    if (p == std::string::npos) {
      if (!LireEntier(element, a)) return ANumeros.clear();
      ANumeros.push_back(a);
      continue;
    }
    // A range runs on the cycle 1 ... 53, 1 ...; bounds outside it could never be reached.
    if (!LireEntier(std::string_view(element).substr(0, p), a) ||
        !LireEntier(std::string_view(element).substr(p + 2), b) || a < 1 || a > 53 || b < 1 || b > 53)
      return ANumeros.clear();
    ANumeros.push_back(a);
    int n = a;
    do {
      n = n % 53 + 1;
      ANumeros.push_back(n);
    } while (n != b);
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(std::string_view AValeur, bool ACalendaire,
                                                    TDateTime APremiereDate) {
  std::vector<int> numeros;
  ExtraireNumerosSemaines(AValeur, numeros);
  TypeDomaine d;
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(APremiereDate, annee, mois, jour);
  const int semaine_premiere = SemaineIso(APremiereDate);
  for (int n : numeros) {
    int w = n;
    if (ACalendaire) {
      TDateTime lundi = 0;
      if (!TryLundiSemaineIso(n < semaine_premiere ? annee + 1 : annee, n, lundi)) continue;
      w = TMethodesCalendrier::NumeroSemaine(lundi, APremiereDate, false);
    }
    if (w >= 1 && w <= TypeDomaine::SemaineMax) d.Inclure(w);
  }
  return d;
}

std::string TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
  std::string t(TypeDomaine::SemaineMax, '0');
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (AValeur.Contient(w)) t[static_cast<size_t>(w - 1)] = '1';
  return t;
}

TypeDomaine TMethodesDomaine::CreerDepuisString(std::string_view AValeur) {
  TypeDomaine d;
  if (AValeur.size() < TypeDomaine::SemaineMax) return d;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (AValeur[static_cast<size_t>(w - 1)] != '0') d.Inclure(w);
  return d;
}

std::string TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                  bool AAvecSemainesCalendaires) {
  const int premiere = ADomaine.PremiereSemaine(), derniere = ADomaine.DerniereSemaine();
  std::string t =
      "semaine " + TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  if (derniere != premiere)
    t += " - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
  return t;
}

std::string TMethodesDomaine::TraceDebug(const void* ABits, int ANombre) {
  const auto* o = static_cast<const uint8_t*>(ABits);
  return TexteDesPlages(
      0, ANombre, [o](int b) { return (o[b >> 3] >> (b & 7) & 1) != 0; }, Decimal);
}

}  // namespace nv
