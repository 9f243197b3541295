// The value conversions of the exchange articles and the look-up of an article by its key.
#include "exchange/national/conversion_db_xml.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/formatter.h"
#include "exchange/national/base_db_xml.h"

namespace nv {

namespace {

// A number of exactly ACount digits at APosition.
bool LireChiffres(const std::string& AChaine, size_t APosition, size_t ACount, int& AValeur) {
  if (APosition + ACount > AChaine.size()) return false;
  AValeur = 0;
  for (size_t i = APosition; i < APosition + ACount; ++i) {
    const char c = AChaine[i];
    if (c < '0' || c > '9') return false;
    AValeur = AValeur * 10 + (c - '0');
  }
  return true;
}

// One or two digits of a day or month, then the separator; APosition moves past it.
bool LirePartie(const std::string& AChaine, size_t& APosition, char ASeparateur, int& AValeur) {
  size_t n = 0;
  AValeur = 0;
  while (APosition + n < AChaine.size() && n < 3 && AChaine[APosition + n] >= '0' && AChaine[APosition + n] <= '9') {
    AValeur = AValeur * 10 + (AChaine[APosition + n] - '0');
    ++n;
  }
  if (n == 0 || n > 2) return false;
  APosition += n;
  if (ASeparateur == 0) return APosition == AChaine.size();
  if (APosition >= AChaine.size() || AChaine[APosition] != ASeparateur) return false;
  ++APosition;
  return true;
}

TDateTime DateOuZero(int AAnnee, int AMois, int AJour) {
  TDateTime date = 0;
  return TryEncoderDate(AAnnee, AMois, AJour, date) ? date : 0;
}

}  // namespace

TDateTime TConversionBaseDbXML::ConvertirEnDate(const std::string& AChaine) {
  size_t position = 0;
  int jour = 0, mois = 0, annee = 0;
  if (!LirePartie(AChaine, position, '/', jour) || !LirePartie(AChaine, position, '/', mois)) return 0;
  if (AChaine.size() != position + 4 || !LireChiffres(AChaine, position, 4, annee)) return 0;
  return DateOuZero(annee, mois, jour);
}

TDateTime TConversionBaseDbXML::ConvertirEnDateXML(const std::string& AChaine) {
  int annee = 0, mois = 0, jour = 0;
  if (AChaine.size() < 5 || !LireChiffres(AChaine, 0, 4, annee) || AChaine[4] != '-') return 0;
  size_t position = 5;
  if (!LirePartie(AChaine, position, '-', mois) || !LirePartie(AChaine, position, 0, jour)) return 0;
  return DateOuZero(annee, mois, jour);
}

uint32_t TConversionBaseDbXML::ConvertirEnEntier(const std::string& AChaine) {
  int64_t valeur = 0;
  const char* debut = AChaine.data();
  const char* fin = debut + AChaine.size();
  if (debut != fin && *debut == '+') ++debut;
  const auto [ptr, ec] = std::from_chars(debut, fin, valeur);
  if (ec != std::errc() || ptr != fin || valeur < 0 || valeur > 0xFFFFFFFFLL) return 0xFFFFFFFFu;
  return static_cast<uint32_t>(valeur);
}

double TConversionBaseDbXML::ConvertirEnReel(const std::string& AChaine) {
  if (AChaine.empty()) return 0;
  // Only digits, one ".", a sign and an exponent: no thousands separator, no ",".
  for (char c : AChaine)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return 0;
  double valeur = 0;
  const auto [ptr, ec] = std::from_chars(AChaine.data(), AChaine.data() + AChaine.size(), valeur);
  if (ec != std::errc() || ptr != AChaine.data() + AChaine.size() || !std::isfinite(valeur)) return 0;
  return valeur;
}

bool TConversionBaseDbXML::ConvertirEnBooleen(const std::string& AChaine) {
  std::string minuscules;
  for (char c : AChaine) minuscules += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (minuscules == "true") return true;
  if (minuscules == "false") return false;
  int64_t valeur = 0;
  const auto [ptr, ec] = std::from_chars(AChaine.data(), AChaine.data() + AChaine.size(), valeur);
  if (ec != std::errc() || ptr != AChaine.data() + AChaine.size() || AChaine.empty()) return false;
  return valeur != 0;
}

std::string TConversionBaseDbXML::ConvertirDeDate(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", annee, mois, jour);
  return texte;
}

std::string TConversionBaseDbXML::ConvertirDeDateXML(TDateTime ADate) { return ConvertirDeDate(ADate); }

std::string TConversionBaseDbXML::ConvertirDeEntier(uint32_t AEntier, int32_t AMinValue, int32_t AMaxValue) {
  uint32_t valeur = AEntier;
  const auto minimum = static_cast<uint32_t>(AMinValue);
  const auto maximum = static_cast<uint32_t>(AMaxValue);
  if (AMinValue != -1 && valeur < minimum)
    valeur = minimum;
  else if (AMaxValue != -1 && valeur > maximum)
    valeur = maximum;
  return std::to_string(valeur);
}

std::string TConversionBaseDbXML::ConvertirDeReel(double AReel) {
  if (AReel == 0) return std::string();
  char texte[64];
  // The general form with 15 significant digits, so that a duration of 18.5 hours stored as a fraction of
  // a day is written 18.5 and not with the binary fraction's last digits.
  const auto [ptr, ec] = std::to_chars(texte, texte + sizeof texte, AReel, std::chars_format::general, 15);
  return ec == std::errc() ? std::string(texte, ptr) : std::string();
}

std::string TConversionBaseDbXML::ConvertirDeBooleen(bool ABoolean) { return ABoolean ? "true" : "false"; }

std::string TConversionBaseDbXML::DureeDeMinutesEnChaineSTS(uint32_t ADureeMinutes) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.2u%.2u", ADureeMinutes / 60, ADureeMinutes % 60);
  return texte;
}

TypeNumeroArticle TConversionBaseDbXML::ChercherNumeroArticle(const std::string& AChaine,
                                                              TypeClasseArticleDbXML ATypeArticle,
                                                              bool AEstPartieClePrimaire, TBaseDbXML* ABaseDbXML,
                                                              IPtr<IErreurStatut>* AErreur, TTableDbXML*& ATable) {
  if (AErreur) *AErreur = nullptr;
  ATable = !AChaine.empty() && ABaseDbXML ? ABaseDbXML->TrouverTableDeTypeArticle(ATypeArticle) : nullptr;
  if (!ATable) return AucunArticle;
  TypeResultatRecherche resultat = rrPasTrouve;
  TypeRangArticle rang = AucunArticle;
  int32_t index = AucunArticle;
  // An empty table has no key to search (and needs no copy to search it).
  if (ATable->NombreArticles() > 0) {
    TArticleDbXML* cle = ABaseDbXML->CopieDeRecherche(ATypeArticle);
    cle->InitialiserClePrimaire(AChaine, index);
    if (index != AucunArticle) rang = ATable->ChercherRangArticle(cle, index, resultat);
  }
  if (resultat == rrExact) return ATable->NumeroDuRang(rang, index);
  if (AErreur)
    *AErreur = Creer<TErreurStatut>(FormaterMessage(MsgArticleCleInexistant, {ATypeArticle->Nom, AChaine}),
                                    AEstPartieClePrimaire ? TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}
                                                          : TypeErreurStatuts{TS_WARNING, TS_TRACEUSER});
  return AucunArticle;
}

TArticleDbXML* TConversionBaseDbXML::GetArticle(const std::string& AChaine, TypeClasseArticleDbXML ATypeArticle,
                                                bool AEstPartieClePrimaire, TBaseDbXML* ABaseDbXML,
                                                IPtr<IErreurStatut>* AErreur, bool AAvecCreation) {
  if (AErreur) *AErreur = nullptr;
  TTableDbXML* table = !AChaine.empty() && ABaseDbXML ? ABaseDbXML->TrouverTableDeTypeArticle(ATypeArticle) : nullptr;
  if (!table) return nullptr;
  // exact: every article class of an exchange base descends from TArticleDbXML.
  auto* article = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(ATypeArticle, nullptr, AucunArticle));
  int32_t index = AucunArticle;
  article->InitialiserClePrimaire(AChaine, index);
  if (index != AucunArticle && article->Chercher(table, index) == rrExact) return article;
  // The search may have moved the copy onto a neighbour: a blank copy with only the key instead.
  article->LibererTransitoire();
  // exact: as above.
  article = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(ATypeArticle, nullptr, AucunArticle));
  article->InitialiserClePrimaire(AChaine, index);
  if (AAvecCreation) {
    article->Creer(table);
    return article;
  }
  if (AErreur)
    *AErreur = Creer<TErreurStatut>(FormaterMessage(MsgArticleCleInexistant, {ATypeArticle->Nom, AChaine}),
                                    AEstPartieClePrimaire ? TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}
                                                          : TypeErreurStatuts{TS_WARNING, TS_TRACEUSER});
  return article;
}

}  // namespace nv
