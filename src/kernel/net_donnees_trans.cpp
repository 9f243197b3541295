// The net tables of transactional and single-file bases: the modification commands they journal, the
// notifications around a change, the replay of article commands, and the table header of a
// single-file base. (The reading of a datum that failed part-way: TErreurAbandonLectureArticle.)
#include <algorithm>
#include <cstring>
#include <utility>

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/garde_echec.h"
#include "core/octets.h"
#include "kernel/base_xi.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/internal/net_donnees_outils.h"
#include "kernel/modification_champs.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

using namespace internal;

// ---------------------------------------------------------------------------------------------------
// TErreurAbandonLectureArticle

bool TErreurAbandonLectureArticle::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IErreurAbandonLectureArticle>(this, iid, obj) || TErreur::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// TNetXiTrans

void TNetXiTrans::NetModifier(TypeNetCommande ACommande, uint32_t ANumero) {
  auto* base = ConversionDynamique<TNetBaseTrans>(NetBase());
  if (!base || !base->NetModifierAutorise()) return;
  IControleBase* controle = base->GetControleBase();
  if (!controle || !controle->GetSauverModifications()) return;
  UniqueObjet<TCommandeModificationArticle> commande(
      nv::Creer<TCommandeModificationArticle>(this, ACommande, ANumero, TCommandeModificationArticle::TPossedee{}));
  if (ACommande == TypeNetCommande::S) {
    Liberer(FCommandeSuppression);
    FCommandeSuppression = commande.release();
    return;
  }
  base->GestionCommande(commande.release(), false);
}

TNetXiTrans::~TNetXiTrans() { Liberer(FCommandeSuppression); }

void TNetXiTrans::TerminerNetSuppression(bool AReussie) {
  TCommandeModification* commande = std::exchange(FCommandeSuppression, nullptr);
  if (!commande) return;
  auto* base = ConversionDynamique<TNetBaseTrans>(NetBase());
  if (AReussie && base)
    base->GestionCommande(commande, false);
  else
    commande->Free();
}

void TNetXiTrans::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, const void* AContenu) {
  if (!FXi || !FBaseXi) return;
  static constexpr TypeOperation Operations[] = {cNotifAvantCreation, cNotifAvantModification, cNotifAvantSuppression};
  SauverArticleCourant();
  {
    auto restauration = EnCasDEchec([&] { RestaurerArticleCourant(); });
    FBaseXi->Publisher().NotifierXiCS(FXi, Operations[static_cast<int>(ACommande)], const_cast<void*>(AContenu),
                                      ANumero);
  }
  RestaurerArticleCourant();
}

void TNetXiTrans::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  if (!FXi || !FBaseXi) return;
  static constexpr TypeOperation Operations[] = {cNotifApresCreation, cNotifApresModification, cNotifApresSuppression};
  SauverArticleCourant();
  {
    auto restauration = EnCasDEchec([&] { RestaurerArticleCourant(); });
    FBaseXi->Publisher().NotifierXiCS(FXi, Operations[static_cast<int>(ACommande)], nullptr, ANumero);
  }
  RestaurerArticleCourant();
}

IPtr<IErreur> TNetXiTrans::TraiterCommandeModification(TObject* ACommande) {
  if (!FXi) return nullptr;
  TCommandeModificationArticle* commande = FConversionCommande(ACommande);
  if (!commande) return nullptr;
  const int32_t code = commande->Commande();
  if (code < 0 || code > 2) return NouvelleErreur(Texte(MsgNatureCommandeInvalide, {std::to_string(code)}));
  const TArticleNetXiSerialise* article = nullptr;
  try {
    // Decoded once here; its record and ident are read from it below.
    article = &commande->Article();
  } catch (const std::exception& e) {
    return NouvelleErreur(e.what());
  }
  return AppliquerCommandeArticle(commande->NatureCommande(), article->Ident(), article->NetArticle());
}

namespace {

// A command applied to ATable (which has an in-memory table). AModificationEnChargement: the command is
// known to be a modification while the base loads, the case of nearly every command of a replayed
// journal, compiled on its own without the work of the other cases (and in line in its caller).
template <bool AModificationEnChargement>
[[gnu::always_inline]] inline IPtr<IErreur> AppliquerCommande(TNetXiTrans& ATable, const TypeRejeuNetTable& ARejeu,
                                                              TypeNetCommande ANature, uint32_t AIdent,
                                                              TOctetsNetArticle ANetArticle) {
  if constexpr (AModificationEnChargement) ANature = TypeNetCommande::M;
  TXiClientServeur_* const xi = ATable.XiObj();
  IPtr<IErreur> erreur;
  try {
    const bool enChargement = AModificationEnChargement || ARejeu.EnChargement;
    uint32_t numero = 0;
    if (ANature != TypeNetCommande::C) {
      numero = ARejeu.IndexImagesIdents ? ARejeu.IndexImagesIdents->NumeroDeLImage(AIdent) : xi->IdentEnNumero(AIdent);
      if (numero == 0) return nullptr;
    }
    if (!enChargement) {
      try {
        ATable.AvantAppliquerNetArticle(ANature, numero);
      } catch (const std::exception&) {
      }
    }
    // The stored record replaces every byte of the article's: the article's record is not read first.
    const bool copie = AModificationEnChargement && ARejeu.CopieDirecte;
    TRecordTmp record(xi, ANature != TypeNetCommande::C);
    if (ANature == TypeNetCommande::C)
      xi->InitialiserArticle_(record.Contenu());
    else if (!copie)
      xi->GetContenuArticle_(numero, record.Contenu());
    if (ANature != TypeNetCommande::S) {
      if (static_cast<int32_t>(ANetArticle.size()) != ATable.TailleNetArticle())
        return NouvelleErreur(
            Texte(MsgTailleArticleInvalide, {ATable.NomDonnee(), std::to_string(ANetArticle.size())}));
      if (copie)
        std::memcpy(record.Contenu(), ANetArticle.data(), ANetArticle.size());
      else
        erreur = ATable.DeserialiserArticle_(ANetArticle, record.Contenu(), ANature);
    }
    if (!enChargement) {
      try {
        ATable.FaireAvantNetModificationArticle(ANature, numero, record.Contenu());
      } catch (const std::exception&) {
      }
    }
    const uint32_t identRecord = !copie                   ? ATable.IdentArticle_(record.Contenu())
                                 : xi->OffsetIdent() >= 0 ? xi->GetIdent_(record.Contenu())
                                                          : 0;
    switch (ANature) {
      case TypeNetCommande::C: {
        const uint32_t cree = xi->CreerArticle_Untyped(record.Contenu());
        if (cree != 0) {
          if (identRecord > xi->CompteurIdent()) xi->SetCompteurIdent(identRecord);
          numero = cree;
          if (enChargement) {
            if (ARejeu.AvecApresChargement)
              ATable.FaireApresChargementArticle(ANetArticle.data(), cree, record.Contenu());
          } else {
            ATable.FaireApresNetModificationArticle(TypeNetCommande::C, cree);
          }
        } else {
          ATable.AbandonnerArticle(record.Contenu());
          erreur = NouvelleErreur(TexteAvecCode(MsgImpossibleCreerArticle, ATable.NomDonnee(), -ResultatXiCourant()));
        }
        break;
      }
      case TypeNetCommande::M:
        if (identRecord > xi->CompteurIdent()) xi->SetCompteurIdent(identRecord);
        // The article was found by its ident: a record that keeps it leaves the ident's hooks out.
        if (copie && ARejeu.ModificationSaufIdent && identRecord == AIdent
                ? ARejeu.ModificationSaufIdent->Modifier(numero, record.Contenu())
                : xi->ModifierArticle_Untyped(numero, record.Contenu())) {
          if (enChargement) {
            if (ARejeu.AvecApresChargement)
              ATable.FaireApresChargementArticle(ANetArticle.data(), numero, record.Contenu());
          } else {
            ATable.FaireApresNetModificationArticle(TypeNetCommande::M, numero);
          }
        } else {
          erreur =
              NouvelleErreur(TexteAvecCode(MsgImpossibleModifierArticle, ATable.NomDonnee(), -ResultatXiCourant()));
        }
        break;
      case TypeNetCommande::S:
        if (enChargement) ATable.AbandonnerArticle(record.Contenu());
        if (!xi->DetruireArticle(numero))
          erreur =
              NouvelleErreur(TexteAvecCode(MsgImpossibleSupprimerArticle, ATable.NomDonnee(), -ResultatXiCourant()));
        else if (!enChargement)
          ATable.FaireApresNetModificationArticle(TypeNetCommande::S, 0);
        break;
    }
    if (!enChargement && !erreur) ATable.ApresAppliquerNetArticle(ANature, numero);
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(e.what());
  }
  return erreur;
}

// A modification while the base loads by copy in place (TypeRejeuNetTable::CopieEnPlace) of ARecord,
// the stored record of the article of ident AIdent, which it keeps: the stored bytes, at any address,
// are the article's new record. No hook follows what changes (the hooks are still those the
// modification of every byte but the ident was made with): the table writes it straight, as that
// modification would.
[[gnu::always_inline]] inline IPtr<IErreur> ModifierEnPlace(TNetXiTrans& ATable, const TypeRejeuNetTable& ARejeu,
                                                            uint32_t AIdent, const uint8_t* ARecord) {
  TXiClientServeur_* const xi = ATable.XiObj();
  try {
    const uint32_t numero =
        ARejeu.IndexImagesIdents ? ARejeu.IndexImagesIdents->NumeroDeLImage(AIdent) : xi->IdentEnNumero(AIdent);
    if (numero == 0) return nullptr;
    if (AIdent > xi->CompteurIdent()) xi->SetCompteurIdent(AIdent);
    if (xi->ModifierArticleSansHooks_(numero, ARecord)) return nullptr;
    return NouvelleErreur(TexteAvecCode(MsgImpossibleModifierArticle, ATable.NomDonnee(), -ResultatXiCourant()));
  } catch (const std::exception& e) {
    return NouvelleErreur(e.what());
  }
}

// Every other case, out of line.
[[gnu::noinline]] IPtr<IErreur> AppliquerCommandeGenerale(TNetXiTrans& ATable, const TypeRejeuNetTable& ARejeu,
                                                          TypeNetCommande ANature, uint32_t AIdent,
                                                          TOctetsNetArticle ANetArticle) {
  return AppliquerCommande<false>(ATable, ARejeu, ANature, AIdent, ANetArticle);
}

}  // namespace

IPtr<IErreur> TNetXiTrans::AppliquerCommandeArticle(TypeNetCommande ANature, uint32_t AIdent,
                                                    TOctetsNetArticle ANetArticle) {
  if (!FXi) return nullptr;
  return RejouerCommandeArticle(PreparerRejeu(), ANature, AIdent, ANetArticle);
}

TypeRejeuNetTable TNetXiTrans::PreparerRejeu() const {
  TypeRejeuNetTable rejeu;
  rejeu.EnChargement = BaseDansEtat(ebEnChargement);
  rejeu.AvecApresChargement = AvecApresChargement();
  rejeu.IndexImagesIdents = FXi ? FXi->IndexImagesIdents() : nullptr;
  rejeu.CopieDirecte = NetArticleCopiable();
  if (rejeu.EnChargement && rejeu.CopieDirecte && FXi->OffsetIdent() >= 0) {
    if (!FModificationSaufIdent || &FModificationSaufIdent->Table() != FXi || !FModificationSaufIdent->HooksInchanges())
      FModificationSaufIdent = std::make_shared<const TModificationChamps>(
          TModificationChamps::SaufPlage(*FXi, FXi->OffsetIdent(), static_cast<int32_t>(sizeof(uint32_t))));
    rejeu.ModificationSaufIdent = FModificationSaufIdent.get();
    rejeu.CopieEnPlace = !rejeu.AvecApresChargement && FModificationSaufIdent->AucunSuivi();
    if (rejeu.CopieEnPlace) rejeu.OffsetIdent = FXi->OffsetIdent();
  }
  return rejeu;
}

IPtr<IErreur> TNetXiTrans::RejouerCommandeArticle(const TypeRejeuNetTable& ARejeu, TypeNetCommande ANature,
                                                  uint32_t AIdent, TOctetsNetArticle ANetArticle) {
  if (!FXi) return nullptr;
  if (ARejeu.EnChargement && ANature == TypeNetCommande::M) {
    if (ARejeu.CopieEnPlace) return RejouerModificationEnPlace(ARejeu, AIdent, ANetArticle);
    return AppliquerCommande<true>(*this, ARejeu, ANature, AIdent, ANetArticle);
  }
  return AppliquerCommandeGenerale(*this, ARejeu, ANature, AIdent, ANetArticle);
}

IPtr<IErreur> TNetXiTrans::RejouerModificationEnPlace(const TypeRejeuNetTable& ARejeu, uint32_t AIdent,
                                                      TOctetsNetArticle ANetArticle) {
  if (!FXi) return nullptr;
  if (ARejeu.CopieEnPlace && ARejeu.ModificationSaufIdent->HooksInchanges() &&
      static_cast<int32_t>(ANetArticle.size()) == TailleNetArticle()) {
    // The record keeps the article's ident when the bytes where the table keeps it are AIdent.
    uint32_t identRecord;
    std::memcpy(&identRecord, ANetArticle.data() + FXi->OffsetIdent(), sizeof identRecord);
    if (identRecord == AIdent) return ModifierEnPlace(*this, ARejeu, AIdent, ANetArticle.data());
  }
  // Anything else (no copy in place, hooks changed, another ident, a record of another size) the
  // general way.
  return AppliquerCommandeGenerale(*this, ARejeu, TypeNetCommande::M, AIdent, ANetArticle);
}

size_t TNetXiTrans::RejouerModificationsEnPlace(const TypeRejeuNetTable& ARejeu,
                                                std::span<const TypeModificationRejouee> ACommandes, int32_t ATaille,
                                                IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const size_t n = ACommandes.size();
  if (!FXi) return n;
  TXiClientServeur_* const xi = FXi;
  // Nothing but the copies of this run runs between its commands: the hooks stay as they are.
  const bool enPlace = ARejeu.CopieEnPlace && ARejeu.ModificationSaufIdent->HooksInchanges() &&
                       ATaille == TailleNetArticle() && ARejeu.OffsetIdent == xi->OffsetIdent();
  const auto offsetIdent = static_cast<size_t>(ARejeu.OffsetIdent);
  const auto identRecord = [offsetIdent](const TypeModificationRejouee& ACommande) {
    uint32_t ident;
    std::memcpy(&ident, ACommande.Record + offsetIdent, sizeof ident);
    return ident;
  };
  constexpr size_t Lot = 32;
  uint32_t idents[Lot];
  uint32_t numeros[Lot];
  const void* records[Lot];
  size_t k = 0;
  while (k < n) {
    // The commands of a lot keep their idents: no index moves while it is replayed.
    size_t m = 0;
    if (enPlace && !xi->InfosTransaction())
      for (; m < Lot && k + m < n; ++m) {
        const TypeModificationRejouee& c = ACommandes[k + m];
        if (identRecord(c) != c.Ident) break;
        idents[m] = c.Ident;
        records[m] = c.Record;
      }
    if (m == 0) {
      // Any other, on its own the general way.
      const TypeModificationRejouee& c = ACommandes[k++];
      AErreur = RejouerModificationEnPlace(ARejeu, c.Ident, TOctetsNetArticle(c.Record, static_cast<size_t>(ATaille)));
      if (AErreur && AErreur->GetEstUneErreur()) return k;
      AErreur = nullptr;
      continue;
    }
    size_t faits = 0;
    try {
      if (ARejeu.IndexImagesIdents)
        ARejeu.IndexImagesIdents->NumerosDesImages(idents, m, numeros);
      else
        for (size_t j = 0; j < m; ++j) numeros[j] = xi->IdentEnNumero(idents[j]);
      faits = xi->ModifierArticlesSansHooks_(numeros, records, m);
    } catch (const std::exception&) {
      // Raised before any record was written: the lot's commands one by one, each with its error.
      for (size_t j = 0; j < m; ++j) {
        const TypeModificationRejouee& c = ACommandes[k++];
        AErreur = ModifierEnPlace(*this, ARejeu, c.Ident, c.Record);
        if (AErreur && AErreur->GetEstUneErreur()) return k;
        AErreur = nullptr;
      }
      continue;
    }
    // The ident counter, as the commands replayed (a found ident) leave it.
    uint32_t plusGrand = xi->CompteurIdent();
    for (size_t j = 0; j < faits; ++j)
      if (numeros[j] != 0) plusGrand = std::max(plusGrand, idents[j]);
    if (plusGrand > xi->CompteurIdent()) xi->SetCompteurIdent(plusGrand);
    if (faits < m) {
      // A number with no article, or a level open: that command on its own, reported as it reports.
      AErreur = ModifierEnPlace(*this, ARejeu, idents[faits], static_cast<const uint8_t*>(records[faits]));
      k += faits + 1;
      if (AErreur && AErreur->GetEstUneErreur()) return k;
      AErreur = nullptr;
      continue;
    }
    k += m;
  }
  return n;
}

const std::vector<TCommandeModification*>& TNetTransaction::CommandesAPropager() const { return FCommandesAPropager; }

// ---------------------------------------------------------------------------------------------------
// TNetXiMonoFichier

void TNetXiMonoFichier::EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  uint8_t entete[8];
  EcrirePetitBoutiste(entete, FXi ? FXi->CompteurIdent() : uint32_t{0});
  EcrirePetitBoutiste(entete + 4, static_cast<int32_t>(FNbArticles));
  IPtr<IBinaryFormatter> binaire = Binaire(AFormatter);
  const int32_t ecrit = binaire ? Transfert([&] { return binaire->WriteBuffer(entete, 8); }) : -1;
  if (ecrit != 8) LeverAvecErreur<EExceptionEcritureFichier>(Texte(MsgErreurEcritureEntete, {NomDonnee()}));
}

void TNetXiMonoFichier::LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  uint8_t entete[8];
  IPtr<IBinaryFormatter> binaire = Binaire(AFormatter);
  const int32_t lu = binaire ? Transfert([&] { return binaire->ReadBuffer(entete, 8); }) : -1;
  if (lu != 8) LeverAvecErreur<EExceptionLectureStream>(Texte(MsgErreurLectureEntete, {NomDonnee()}));
  if (FXi) FXi->SetCompteurIdent(LirePetitBoutiste<uint32_t>(entete));
  FNbArticles = LirePetitBoutiste<int32_t>(entete + 4);
}

}  // namespace nv

NV_SERIALISABLE(nv::TErreurAbandonLectureArticle)
