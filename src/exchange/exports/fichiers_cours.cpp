// The files of the courses (declarations_export.h): the council presidents, the courses (teaching courses
// and the courses that stand for class councils) with their weeks, and the relations between courses and
// resources, the substitutions of courses, the course tags and the relations of courses with their tags. A normal
// course outside the domain is never written, nor are its relations; under the establishment filter a course (of any
// status) is written only when it has a class of the exported establishment, and a relation only when its course is
// written.
#include <string>

#include "engine/domain/relation_cours_ressource.h"
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_substituts.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace export_cours {

constexpr TypeChampDBase N = DBNUM, C = DBCHAINE;
using X = TSansExtrasExport;
using B = TBaseXiZYV;
using St = TypeStatutCours;

template <class TTable, class TExtras = X>
using F = TFichierTableExport<TTable, TExtras>;

bool EstConseil(const TypeCours& ACours) { return ACours.StatutCours == St::ConseilDeClasse; }
bool EstFils(const TypeCours& ACours) { return ACours.Parente == TypeParenteCours::CoursFils; }

// Whether the course is written: a normal course inside the domain or a course of another status, of the
// exported establishment under the filter.
bool CoursExporte(B& ABase, uint32_t ACours) {
  const auto* article = ABase.FCours && ACours != 0 ? ABase.FCours->GetArticle(ACours) : nullptr;
  if (!article) return false;
  const TypeCours& cours = article->FContenu;
  if (cours.StatutCours == St::EnseignementNormal && !cours.DansDomaine) return false;
  if (!ContexteExportDBase().FiltreEtablissement) return true;
  return ABase.FRequetesCours && ABase.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(
                                     ACours, ContexteExportDBase().EtablissementExporte);
}

const TDeclarationFichierExport* FichierPresident() {
  using A = TypePresidentConseil;
  static F<TXiPresidentConseil> f(
      "ZYV_PRESIDENT.DBF", [](B& b) { return b.FPresidentConseil; }, IndexCreationExport<TXiPresidentConseil>);
  f("IDENT", N, 10, "Identifiants du président du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ident);
  })("CIVILITE", N, 10, "Civilité du président du conseil de classe", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDeCivilite(b, a.NumeroCivilite));
  })("NOM", C, 30, "Nom du président du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurChaine(a.Nom);
  })("PRENOM", C, 30, "Prénom du président du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurChaine(a.Prenom);
  });
  // Defined and left blank: the president's contact details are not exported.
  const auto rien = [](const A&, const X&, B&) { return ValeurRien(); };
  for (int i = 1; i <= 4; ++i)
    f("ADRESSE" + std::to_string(i), C, 32, "Adresse ligne " + std::to_string(i) + " du président du conseil de classe",
      rien);
  f("IVILLE", N, 10, "Ville du président du conseil de classe", rien)("IPAYS", N, 10,
                                                                      "Pays du président du conseil de classe", rien)(
      "EMAIL", C, 50, "Adresse mail du président du conseil de classe", rien)(
      "TEL", C, 20, "Numéro de téléphone fixe du président du conseil de classe", rien)(
      "TELPORT", C, 20, "Numéro de téléphone portable du président du conseil de classe", rien)(
      "AVECSMS", N, 1, "Acceptation de réception de SMS du président du conseil de classe", rien);
  return &f;
}

// A council course's place and duration in minutes of its council's session, when its council is found.
struct TExtrasCours {
  bool ConseilTrouve = false;
  int64_t PlaceConseil = 0, DureeConseil = 0;
  uint32_t NombreMaxProfesseurs = 0;
  TypeStatusExportationTamBrix StatusRemplace = TypeStatusExportationTamBrix::STB_ExporterNotation;
};

TExtrasCours ExtrasCours(const TypeCours& ACours, uint32_t ANumero, B& ABase) {
  TExtrasCours e;
  e.StatusRemplace = ACours.StatusExportationTamBrix;
  if (EstConseil(ACours)) {
    TypeConseilDeClasse conseil;
    const uint32_t numero = ABase.FConseilDeClasse ? ABase.FConseilDeClasse->NumeroArticleDeCoursNumero(ANumero) : 0;
    if (numero != 0 && ABase.FConseilDeClasse->TryGet(numero, conseil)) {
      e.ConseilTrouve = true;
      ChargerDebutSessionConseil(ABase, conseil.NumeroSession);
      e.PlaceConseil = PlaceConseilEnMinutes(ABase, ACours.Place, conseil.NumeroSession);
      e.DureeConseil = DureeConseilEnMinutes(ABase, ACours.Duree, conseil.NumeroSession);
    }
    return e;
  }
  if (ACours.StatutCours == St::EnseignementRemplacement) e.NombreMaxProfesseurs = NombreMaxProfesseursParPeriode();
  if (ACours.StatutCours != St::EnseignementNormal && ABase.FRelationCoursSubstitut) {
    TypeCours remplace;
    const uint32_t normal = ABase.FRelationCoursSubstitut->NumeroCoursRemplace(ANumero);
    if (normal != 0 && ABase.FCours->TryGet(normal, remplace)) e.StatusRemplace = remplace.StatusExportationTamBrix;
  }
  return e;
}

const TDeclarationFichierExport* FichierCours() {
  using A = TypeCours;
  using E = TExtrasCours;
  static F<TXiCours, E> f(
      "ZYV_COURS.DBF", [](B& b) { return b.FCours; },
      [](TXiCours& t) -> TIndexXi* { return t.FIndexParStatutParenteEtPere; });
  f.Selection(CoursExporte).Extras(ExtrasCours);
  // A field a teaching course receives (blank for a council course).
  const auto enseignement = [](auto ALecteur) {
    return [ALecteur](const A& a, const E& e, B& b) { return EstConseil(a) ? ValeurRien() : ALecteur(a, e, b); };
  };
  f("IDENT", N, 10, "Identifiant du cours", [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "STATUT", C, 20, "Statut du cours",
      [](const A& a, const E&, B&) { return ValeurTexte(TRequetesVisuCours::StrStatutCours(a.StatutCours)); })(
      "ETAT", C, 10, "Etat du cours", [](const A& a, const E&, B&) { return ValeurTexte(MotEtatCours(a.Etat)); })(
      "PLACEMN", N, 10, "Place minimum du cours", enseignement([](const A& a, const E&, B& b) {
        if (!b.FParametresGrille) return ValeurRien();
        return ValeurNombre(EstFils(a) ? NombrePlacesEnMinutes(*b.FParametresGrille, a.Place)
                                       : PlaceEnMinutes(b, a.Place));
      }))("DUREEMN", N, 10, "Durée minimum du cours", enseignement([](const A& a, const E&, B& b) {
            return b.FParametresGrille ? ValeurNombre(NombrePlacesEnMinutes(*b.FParametresGrille, a.Duree))
                                       : ValeurRien();
          }))("PLACE", N, 10, "Place du cours",
              [](const A& a, const E& e, B&) {
                if (!EstConseil(a)) return ValeurNombre(a.Place);
                return e.ConseilTrouve ? ValeurNombre(e.PlaceConseil) : ValeurRien();
              })("DUREE", N, 10, "Durée du cours",
                 [](const A& a, const E& e, B&) {
                   if (!EstConseil(a)) return ValeurNombre(a.Duree);
                   return e.ConseilTrouve ? ValeurNombre(e.DureeConseil) : ValeurRien();
                 })("PERIODE", C, 15, "Période du cours",
                    enseignement([](const A& a, const E&, B&) { return ValeurTexte(MotPeriodeCours(a.Periode)); }))(
      "MATIERE", N, 10, "Matière du cours", enseignement([](const A& a, const E&, B& b) {
        return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere));
      }))("DISCIPLINE", N, 10, "Discipline du cours", [](const A&, const E&, B&) { return ValeurRien(); })(
      "MODELECT", C, 2, "Modalité d'élection du cours", enseignement([](const A& a, const E&, B&) {
        return ValeurTexte(LettreModaliteDElection(a.ModaliteDElection));
      }))("PRESIDENT", N, 10, "Numéro président du cours",
          [](const A& a, const E&, B& b) {
            return EstConseil(a) ? ValeurNombre(IdentDe(b.FPresidentConseil, a.NumeroPresident)) : ValeurRien();
          })("MODEREPART", C, 15, "Mode de répartition du cours", enseignement([](const A& a, const E&, B&) {
               const TMotExport mot = MotModeRepartition(a.ModeRepartition);
               return mot.Rien ? ValeurRien() : ValeurTexte(mot.Texte);
             }))("PARENTE", C, 15, "Libellé d'un cours en fonction de sa nature(simple, père ou fils)",
                 enseignement([](const A& a, const E&, B&) { return ValeurTexte(MotParenteCours(a.Parente)); }))(
      "COENS", N, 1, "Co-enseignant du cours", enseignement([](const A& a, const E& e, B&) {
        return ValeurBooleen(a.CoEnseignement || e.NombreMaxProfesseurs >= 2);
      }))("COURSPERE", N, 10, "Cours regroupant différent cours ",
          enseignement([](const A& a, const E&, B& b) { return ValeurNombre(IdentDeCours(b, a.NumeroCoursPere)); }))(
      "ALTERNANCE", N, 10, "Alternance du cours", enseignement([](const A& a, const E&, B& b) {
        return ValeurNombre(IdentDe(b.FAlternance, a.NumeroAlternance));
      }))("MODALITE", N, 10, "Modalité du cours", enseignement([](const A& a, const E&, B& b) {
            return ValeurNombre(IdentDe(b.FModalite, a.NumeroModalite));
          }))("SITE", N, 10, "Site du cours", enseignement([](const A& a, const E&, B& b) {
                return ValeurNombre(IdentDeSite(b, a.NumeroSite));
              }))("PONDERAT", N, 10, "Pondération du cours", enseignement([](const A& a, const E&, B& b) {
                    return ValeurNombre(IdentDe(b.FPonderation, a.NumeroPonderation));
                  }))("LIBELLE", N, 10, "Libellé du cours", enseignement([](const A& a, const E&, B& b) {
                        return ValeurNombre(IdentDe(b.FLibelleCours, a.NumeroLibelle));
                      }))("INTERCLAS", N, 1, "Inter-classe du cours",
                          enseignement([](const A& a, const E&, B&) { return ValeurBooleen(a.AvecInterClasse); }))(
      "FILSVOLAT", N, 1, "Si ce flag est à vrai, alors la position des cours fils est figé par rapport au cours père",
      enseignement([](const A& a, const E&, B&) {
        return a.Parente == TypeParenteCours::CoursPere ? ValeurBooleen(a.CoursFilsVolatiles) : ValeurRien();
      }))("TRAITAF", N, 1, "Flag \"Créer service notation\"/\"montrer dans l'emploi du temps\"",
          enseignement([](const A&, const E& e, B&) { return ValeurNombre(static_cast<int64_t>(e.StatusRemplace)); }))(
      "ID_COURS", N, 10, "Permet d'identifier les cours issus du fractionnement d'un cours commun",
      enseignement([](const A& a, const E&, B&) { return ValeurNombre(a.Ident); }));
  for (int semaine = 1; semaine <= 52; ++semaine)
    f("D_" + std::to_string(semaine), N, 3, "Semaine du calendrier dont le cours fait partie",
      [semaine](const A& a, const E&, B&) { return ValeurBooleen(a.DomaineCours.Contient(semaine)); });
  return &f;
}

// The relation's course, read before its fields (a blank course when it is missing).
struct TExtrasRelation {
  const TypeCours* Cours = nullptr;
};

const TDeclarationFichierExport* FichierRelationCours() {
  using A = TypeRelationCoursRessource;
  using E = TExtrasRelation;
  static F<TXiRelationCoursRessource, E> f(
      "ZYV_RELATIONCOURS.DBF", [](B& b) { return b.FRelationCoursRessource; },
      [](TXiRelationCoursRessource& t) -> TIndexXi* { return t.FIndexParCoursEtRessource; });
  f.Selection([](B& b, uint32_t n) {
     return CoursExporte(b, b.FRelationCoursRessource->Get(n).NumeroCours);
   }).Extras([](const A& a, uint32_t, B& b) {
    static const TypeCours vide{};
    const auto* cours = b.FCours->GetArticle(a.NumeroCours);
    return E{cours ? &cours->FContenu : &vide};
  });
  const auto enseignement = [](auto ALecteur) {
    return [ALecteur](const A& a, const E& e, B& b) { return EstConseil(*e.Cours) ? ValeurRien() : ALecteur(a, e, b); };
  };
  f("IDENT", N, 10, "Identifiant de relationcours", [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "RESSOURCE", N, 10, "Ressource de relationcours", [](const A& a, const E&, B& b) {
        return ValeurNombre(IdentDeRessource(b, static_cast<uint8_t>(a.GenreRessource), a.NumeroRessource));
      })("GENRE", C, 15, "Genre de Ressource pour les export vers tambrix", [](const A& a, const E&, B&) {
    return ValeurTexte(MotGenreRessourceExport(a.GenreRessource));
  })("COURS", N, 10, "Numéro du cours", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeCours(b, a.NumeroCours));
  })("NOMGROUPE", C, 16, "Nom du groupe", enseignement([](const A& a, const E&, B&) {
       return ValeurChaine(a.NomGroupe);
     }))("MATIERE", N, 10, "Numéro de la matière", enseignement([](const A& a, const E& e, B& b) {
           return ValeurNombre(IdentDeMatiere(b, EstFils(*e.Cours) ? e.Cours->NumeroMatiere : a.NumeroMatiere));
         }))("ALTERNANCE", N, 10, "Numéro de l'alternance", enseignement([](const A& a, const E&, B& b) {
               return ValeurNombre(IdentDe(b.FAlternance, a.NumeroAlternance));
             }))("PONDERAT", N, 10, "Numéro de pondération", enseignement([](const A& a, const E&, B& b) {
                   return ValeurNombre(IdentDe(b.FPonderation, a.NumeroPonderation));
                 }))("OBLIGAT", N, 1, "Cours obligatoire ou non d'un service", [](const A& a, const E& e, B&) {
    return EstConseil(*e.Cours) ? ValeurBooleen(a.RessourceObligatoire) : ValeurRien();
  });
  return &f;
}

// The weeks of a week set as the 52 fields D_1 to D_52.
template <class TFichier, class TLecteurDomaine>
void ChampsSemaines(TFichier& AFichier, const std::string& ADescription, TLecteurDomaine ADomaine) {
  for (int semaine = 1; semaine <= 52; ++semaine)
    AFichier("D_" + std::to_string(semaine), N, 3, ADescription, [semaine, ADomaine](const auto& a, const auto&, B&) {
      return ValeurBooleen(ADomaine(a).Contient(semaine));
    });
}

const TDeclarationFichierExport* FichierRelationCoursSubstitut() {
  using A = TypeRelationCoursSubstitut;
  static F<TXiRelationCoursSubstitut> f(
      "ZYV_RELATIONCOURSSUBSTITUT.DBF", [](B& b) { return b.FRelationCoursSubstitut; },
      [](TXiRelationCoursSubstitut& t) -> TIndexXi* { return t.FIndexParNormalEtSubstitut; });
  f("IDENT", N, 10, "Identifiant de la relation entre le cours normal et le cours substitut",
    [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "CRSNORM", N, 10, "Identifiant cours normal", [](const A& a, const X&, B& b) {
        return ValeurNombre(IdentDeCours(b, a.NumeroCoursNormal));
      })("CRSSUBST", N, 10, "Identifiant cours substitut", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDeCours(b, a.NumeroCoursSubstitut));
  });
  ChampsSemaines(f, "Semaine où le cours à été changer", [](const A& a) { return a.Domaine; });
  return &f;
}

// ORIGCREAT keeps its width of 1: an origin of 10 or more keeps its first digit.
const TDeclarationFichierExport* FichierEtiquetteCours() {
  using A = TypeEtiquetteCours;
  using Gr = TypeGenreRessource;
  static F<TXiEtiquetteCours> f(
      "ZYV_ETIQUETTECOURS.DBF", [](B& b) { return b.FEtiquetteCours; },
      [](TXiEtiquetteCours& t) -> TIndexXi* { return t.IndexParRaison(); });
  f("IDENT", N, 10, "Identifiant de l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ident);
  })("ORIGCREAT", N, 1, "Origine de création de l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurNombre(static_cast<int64_t>(a.OrigineCreation));
  })("CODE", C, 2, "Code de l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurTexte(a.Code);
  })("RAISON", C, 40, "Raison de l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurTexte(a.Raison);
  })("LIBELLE", C, 40, "Libellé de l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurTexte(a.Libelles[Gr::Professeur]);
  })("LIBELPROF", C, 40, "Libellé du professeur appartenant à l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurTexte(a.Libelles[Gr::Professeur]);
  })("LIBELCLASS", C, 40, "Libellé de la classe appartenant à l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurTexte(a.Libelles[Gr::Classe]);
  })("LIBELSALLE", C, 40, "Libellé de la salle appartenant à l'étiquette des cours", [](const A& a, const X&, B&) {
    return ValeurTexte(a.Libelles[Gr::Salle]);
  });
  return &f;
}

// Its fields have no description.
const TDeclarationFichierExport* FichierRelationCoursEtiquette() {
  using A = TypeRelationCoursEtiquette;
  static F<TXiRelationCoursEtiquette> f(
      "ZYV_RELATIONCOURSETIQUETTE.DBF", [](B& b) { return b.FRelationCoursEtiquette; },
      IndexIdentExport<TXiRelationCoursEtiquette>);
  f("IDENT", N, 10, "", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "COURS", N, 10, "", [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeCours(b, a.NumeroCours)); })(
      "ETIQUETTE", N, 10, "", [](const A& a, const X&, B& b) {
        return ValeurNombre(IdentDe(b.FEtiquetteCours, a.NumeroEtiquetteCours));
      })("SEMAINE", N, 6, "", [](const A& a, const X&, B&) { return ValeurNombre(a.Semaine); });
  return &f;
}

// The cancellations of courses, built by the file itself: one record per cancellation in the order of
// course and cause, then one per course other than a council course cancelled by council sessions or
// class councils in weeks 1 to 52, its cause -3; IDENT is the record's rank in the file. A cancellation
// due to an absence carries the absence's ident, 0 once the absence is deleted.
class TFichierAnnulationCours : public TDeclarationFichierExport {
 public:
  TFichierAnnulationCours() : TDeclarationFichierExport("ZYV_ANNULATIONCOURS.DBF") {
    AjouterChamp({"IDENT", N, 10, "Identifiant de L'annulation d'un cours"});
    AjouterChamp({"COURS", N, 10, "Identifiant du cours qui a été annulé"});
    AjouterChamp({"CAUSE", N, 10, "Cause de l'annulation d'un cours"});
    for (int semaine = 1; semaine <= 52; ++semaine)
      AjouterChamp({"D_" + std::to_string(semaine), N, 3, "Semaine où le cours à été annulé"});
  }
  TypeMotifFichierExport Motif() const override { return TypeMotifFichierExport::ClasseFichier; }

  IPtr<IFluxImportExport> Construire(TBaseXiZYV& ABase) const override {
    const std::vector<TLigne> lignes = Lignes(ABase);
    size_t rang = 0;
    return DefinirFichier()->RemplirContenu(
        {},
        [&](TFichierDBase& AFichier) {
          if (rang == lignes.size()) return true;
          const TLigne& l = lignes[rang++];
          EcrireValeurExport(AFichier, "IDENT", ValeurNombre(static_cast<int64_t>(rang)));
          EcrireValeurExport(AFichier, "COURS", ValeurNombre(IdentDeCours(ABase, l.Cours)));
          EcrireValeurExport(AFichier, "CAUSE", ValeurArrondie(static_cast<double>(l.Cause)));
          for (int semaine = 1; semaine <= 52; ++semaine)
            EcrireValeurExport(AFichier, "D_" + std::to_string(semaine), ValeurBooleen(l.Semaines.Contient(semaine)));
          return false;
        },
        {});
  }

 private:
  struct TLigne {
    uint32_t Cours;
    int64_t Cause;
    TypeDomaine Semaines;
  };

  static bool AUneSemaine(const TypeDomaine& ADomaine) {
    for (int semaine = 1; semaine <= 52; ++semaine)
      if (ADomaine.Contient(semaine)) return true;
    return false;
  }

  static std::vector<TLigne> Lignes(B& ABase) {
    std::vector<TLigne> lignes;
    if (ABase.FAnnulationCours) {
      ListeCardinal annulations;
      ABase.FAnnulationCours->FIndexParCoursEtCauseAnnulation->ListeArticles(annulations);
      for (uint32_t n : annulations) {
        const TypeAnnulationCours a = ABase.FAnnulationCours->Get(n);
        int64_t cause = 0;
        switch (a.GenreCauseAnnulation) {
          case TypeGenreCauseAnnulation::gcaTemporaire: cause = -2; break;
          case TypeGenreCauseAnnulation::gcaPourFairePlace: cause = -1; break;
          case TypeGenreCauseAnnulation::gcaManuelle: cause = 0; break;
          case TypeGenreCauseAnnulation::gcaAbsence:
            cause = IdentDe(ABase.FAbsenceRessource, a.NumeroCauseAnnulation);
            break;
        }
        lignes.push_back({a.NumeroCours, cause, a.DomaineAnnulation});
      }
    }
    if (ABase.FCours && ABase.FRequetesSubstituts) {
      TypeCausesAnnulationCours conseils;
      conseils.Inclure(TypeCauseAnnulationCours::cacSessionConseil);
      conseils.Inclure(TypeCauseAnnulationCours::cacConseilDeClasse);
      ListeCardinal cours;
      ABase.FCours->FIndexParStatutParenteEtPere->ListeArticles(cours);
      for (uint32_t n : cours) {
        if (EstConseil(ABase.FCours->Get(n))) continue;
        const TypeDomaine semaines = ABase.FRequetesSubstituts->DomaineAnnulationCoursNumero(n, conseils);
        if (AUneSemaine(semaines)) lignes.push_back({n, -3, semaines});
      }
    }
    return lignes;
  }
};

const TDeclarationFichierExport* FichierAnnulationCours() {
  static const TFichierAnnulationCours f;
  return &f;
}

}  // namespace export_cours

const TDeclarationsExport& DeclarationsFichiersCoursConseils() {
  static const TDeclarationsExport declarations{export_cours::FichierPresident(),
                                                export_cours::FichierCours(),
                                                export_cours::FichierRelationCours(),
                                                export_cours::FichierAnnulationCours(),
                                                export_cours::FichierRelationCoursSubstitut(),
                                                export_cours::FichierEtiquetteCours(),
                                                export_cours::FichierRelationCoursEtiquette()};
  return declarations;
}

}  // namespace nv
