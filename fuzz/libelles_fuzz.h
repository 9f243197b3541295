// The world of the fuzz targets that read article numbers as idents: a table of course labels holding
// the idents 1 to 5, stored under the name "LIBELLES" (its stored side gives only its name), and an
// object that is no table; a reading context that knows both ("LIBELLES", "AUTRE").
#pragma once

#include <cstdint>
#include <string>

#include "core/services_application.h"
#include "kernel/net_donnees.h"
#include "model/timetable/table_zyv_libelle_cours.h"

namespace nv::fuzz {

class TNetXiFuzz : public TNetXiMonoFichier {
  NV_CLASSE(TNetXiFuzz, TNetXiMonoFichier)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override { AInfos.TailleNetArticle = 4; }
  IPtr<IErreur> DeserialiserArticle_(TOctetsNetArticle, void*, TypeNetCommande) override { return nullptr; }
  IPtr<IErreur> SerialiserArticle_(const void*, TByteDynArray&, TypeNetCommande, uint32_t) override { return nullptr; }
};

struct TMondeLibelles {
  TMondeLibelles() : Table(Creer<TXiLibelleCours>()), NetXi(Creer<TNetXiFuzz>(nullptr, nullptr, Table, "LIBELLES")) {
    for (uint32_t ident = 1; ident <= 5; ++ident) {
      TypeLibelleCours libelle{};
      libelle.Ident = ident;
      libelle.Libelle = std::to_string(ident);
      Table->CreerArticle(libelle);
    }
  }
  ~TMondeLibelles() {
    Liberer(NetXi);
    Liberer(Table);
  }
  IPtr<IContexteSerialisation> Contexte() {
    IPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    contexte->SetObjetConnu("LIBELLES", NetXi);
    contexte->SetObjetConnu("AUTRE", Autre.get());
    return contexte;
  }
  TXiLibelleCours* Table;
  TNetXiFuzz* NetXi;
  UniqueObjet<TObjetInterfacable> Autre{Creer<TObjetInterfacable>(false)};
};

}  // namespace nv::fuzz
