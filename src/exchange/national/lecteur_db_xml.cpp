// The XML database reader: tag and field associations, the swap of readers at table elements, the
// articles created at their start tag and written after each field.
#include "exchange/national/lecteur_db_xml.h"

#include <filesystem>

#include "core/formatter.h"
#include "exchange/national/base_db_xml.h"
#include "exchange/objectdb/transitoires.h"

namespace nv {

namespace {

// The longest text of one element: libxml2's limit of a text node (XML_MAX_TEXT_LENGTH), which its SAX
// parser does not apply to the chunks it hands out.
constexpr size_t LimiteTexteElement = 10000000;

bool EstBlanc(std::string_view ATexte) {
  for (char c : ATexte)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

std::string NomSansDossier(const std::string& AChemin) { return std::filesystem::path(AChemin).filename().string(); }

}  // namespace

TDbXMLReader::TDbXMLReader(TBaseDbXML* ABaseDbXML, TTableDbXML* ATableOwner, TypeClasseArticleDbXML AArticle,
                           TDbXMLReader* AReaderPere)
    : FBaseDbXML(ABaseDbXML), FOwnerTable(ATableOwner), FClasse(AArticle), FReaderPere(AReaderPere) {
  if (AReaderPere) {
    FParseur = AReaderPere->FParseur;
    FNbNoeudOuvert = 1;
  }
  if (AArticle) {
    TPrototypeArticleDbXML prototype(AArticle);
    prototype->InitialisationAssociationCleBase2emeNiveau(*this);
    prototype->InitialiserLesAssociationsPourLaTable(*this);
  }
  if (AReaderPere) InitialisationNoeudRacine();
}

TDbXMLReader::~TDbXMLReader() {
  while (!FListReaderFils.empty()) FListReaderFils.pop_back();
  FFilsTermines.clear();
  ViderAssociations();
  LibererArticle();
}

void TDbXMLReader::AssocierNomXMLTypeNoeud(const std::string& ANomBalise, TypeNoeud ANoeud,
                                           TypeClasseArticleDbXML AArticle) {
  FListeAssociationCleBase.push_back({ANomBalise, ANoeud, AArticle});
  OublierDernierNoeud();
  if (ANoeud == TN_NoeudRacine) FNoeudRacine = ANomBalise;
}

void TDbXMLReader::SetNombreAssociationsIDChampXML(int32_t ANombreAsso) {
  FListeAssociationNomXMLIdArticle.resize(static_cast<size_t>(ANombreAsso < 0 ? 0 : ANombreAsso));
  OublierDernierNoeud();
}

void TDbXMLReader::AssocierIdChampArticleAuChampXML(int32_t AID_Champ, const std::string& ANom) {
  if (AID_Champ < 0 || static_cast<size_t>(AID_Champ) >= FListeAssociationNomXMLIdArticle.size()) return;
  FListeAssociationNomXMLIdArticle[static_cast<size_t>(AID_Champ)] = ANom;
  OublierDernierNoeud();
}

void TDbXMLReader::ViderAssociations() {
  FListeAssociationCleBase.clear();
  FListeAssociationNomXMLIdArticle.clear();
  OublierDernierNoeud();
}

void TDbXMLReader::InitialisationNoeudRacine() {
  if (FReaderPere) {
    FNoeudRacine = FReaderPere->FNoeudRacine;
    return;
  }
  FNoeudRacine.clear();
  for (const auto& association : FListeAssociationCleBase)
    if (association.FType == TN_NoeudRacine) {
      FNoeudRacine = association.FNom;
      return;
    }
}

void TDbXMLReader::Tracer(int32_t AType, const std::string& AMessage) {
  if (FBaseDbXML) FBaseDbXML->AddTrace(static_cast<TypeStatutTrace>(AType), AMessage, false);
}

IPtr<IErreurStatut> TDbXMLReader::Lire(const std::string& AChemin, const std::string&) {
  IPtr<IErreurStatut> resultat;
  std::string message;
  UniqueObjet<TLecteurSAX> parseur(TUtilitairesSAX::GetXMLReader(VendeurSaxMsXml, message));
  FParseur = parseur.get();
  if (FBaseDbXML) FBaseDbXML->FDateFichier = DateCreationFichier(AChemin);
  if (!FParseur) return IPtr<IErreurStatut>(Creer<TErreurStatut>(message, TypeErreurStatuts{TS_ERREUR}));
  const std::string nom = NomSansDossier(AChemin);
  IEcranPatienceImport* ecran = FBaseDbXML ? FBaseDbXML->GetEcranPatience() : nullptr;
  TGestionnaireErreurSax erreurs;
  FParseur->SetErrorHandler(&erreurs);
  if (ecran) {
    ecran->SetNumeroOperation(0);
    ecran->SetTexte(FormaterMessage(MsgOuvertureFichier, {nom}));
  }
  TCompteurNoeuds compteur;
  FParseur->SetContentHandler(&compteur);
  const bool compte = FParseur->Parser(AChemin);
  FParseur->SetContentHandler(nullptr);
  if (ecran) {
    ecran->SetTexte(FormaterMessage(MsgLectureFichier, {nom}));
    ecran->SetNombreOperations(compteur.NombreDeNoeuds());
  }
  // Read even when the count failed: the tables keep what precedes a fault.
  FCurrentText.clear();
  FRacineRefusee = false;
  FParseur->SetContentHandler(this);
  const bool lu = FParseur->Parser(AChemin);
  // Shown in the trace too, so that a traced import names the file it could not read.
  if (FRacineRefusee)
    resultat = Creer<TErreurStatut>(FormaterMessage(MsgRacineInattendue, {nom, FNoeudRacine}),
                                    TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  else if (!compte || !lu)
    resultat =
        Creer<TErreurStatut>(FormaterMessage(MsgFichierCorrompu, {nom}), TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  FParseur->SetErrorHandler(nullptr);
  FParseur->SetContentHandler(nullptr);
  // A parse cut short leaves the readers of the open tables and the articles under way: what they read
  // reaches their tables.
  EcrireEnAttente();
  FListReaderFils.clear();
  FFilsTermines.clear();
  LibererArticle();
  FParseur = nullptr;
  if (!resultat && ecran) ecran->SetPourcentage(100);
  return resultat;
}

TypeNoeud TDbXMLReader::TypeDeNoeud(const std::string& ANom, TypeClasseArticleDbXML& AClasse, int32_t& ANumeroChamp) {
  AClasse = nullptr;
  ANumeroChamp = -1;
  // A known name only: an unknown one is traced at each of its events.
  if (FDerniereAssociation >= 0 && FListeAssociationCleBase[static_cast<size_t>(FDerniereAssociation)].FNom == ANom) {
    const TAssociationCleBaseDbXML& association = FListeAssociationCleBase[static_cast<size_t>(FDerniereAssociation)];
    AClasse = association.FArticleDbXML;
    return association.FType;
  }
  if (FDernierChamp >= 0 && FListeAssociationNomXMLIdArticle[static_cast<size_t>(FDernierChamp)] == ANom) {
    ANumeroChamp = FDernierChamp;
    return TN_NoeudChamp;
  }
  for (size_t i = 0; i < FListeAssociationCleBase.size(); ++i)
    if (FListeAssociationCleBase[i].FNom == ANom) {
      AClasse = FListeAssociationCleBase[i].FArticleDbXML;
      FDerniereAssociation = static_cast<int32_t>(i);
      FDernierChamp = -1;
      return FListeAssociationCleBase[i].FType;
    }
  ANumeroChamp = NumeroDeChamp(ANom);
  if (ANumeroChamp >= 0) {
    FDerniereAssociation = -1;
    FDernierChamp = ANumeroChamp;
    return TN_NoeudChamp;
  }
  if (FOwnerTable)
    Tracer(ST_WARNING, FormaterMessage(MsgNoeudNonConnuTable, {FOwnerTable->ClasseArticle()->Nom, ANom}));
  else
    Tracer(ST_WARNING, FormaterMessage(MsgNoeudNonConnu, {ANom}));
  return TN_Aucun;
}

void TDbXMLReader::LibererFilsTermines() { FFilsTermines.clear(); }

void TDbXMLReader::startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) {
  TTraitementSax::startElement(ANomLocal, AAttributs);
  LibererFilsTermines();
  // Another kind of file is not read at all.
  if (!FReaderPere && Profondeur() == 1 && !FNoeudRacine.empty() && ANomLocal != FNoeudRacine) {
    FRacineRefusee = true;
    if (FParseur) FParseur->Arreter();
    return;
  }
  FCurrentText.clear();
  const TNoeudXML noeud{ANomLocal, FCurrentText, AAttributs};
  const IPtr<IErreurStatut> erreur = TraiterNoeud(noeud, ES_STARTELEMENT);
  if (erreur && FBaseDbXML) FBaseDbXML->AddTrace(erreur);
  if (FReaderPere) ++FNbNoeudOuvert;
}

void TDbXMLReader::characters(std::string_view ATexte) {
  if (EstBlanc(ATexte)) return;
  // A text past the limit ends the file as a fault, none of it kept.
  if (FCurrentText.size() + ATexte.size() > LimiteTexteElement) {
    FCurrentText.clear();
    if (FParseur) FParseur->Arreter();
    return;
  }
  FCurrentText.append(ATexte);
}

void TDbXMLReader::endElement(const std::string& ANomLocal) {
  TTraitementSax::endElement(ANomLocal);
  LibererFilsTermines();
  if (FBaseDbXML) FBaseDbXML->PatienceStepIt();
  if (FReaderPere) --FNbNoeudOuvert;
  TDbXMLReader* lecteur = this;
  const bool fin = FReaderPere && FNbNoeudOuvert == 0;
  if (fin) {
    lecteur = FReaderPere;
    --FReaderPere->FNbNoeudOuvert;
  }
  const TAttributsSax aucunAttribut;
  const TNoeudXML noeud{ANomLocal, FCurrentText, aucunAttribut};
  const IPtr<IErreurStatut> erreur = lecteur->TraiterNoeud(noeud, ES_ENDELEMENT);
  if (erreur && FBaseDbXML) FBaseDbXML->AddTrace(erreur);
  FCurrentText.clear();
  if (!fin) return;
  // The parent takes the parse back; this reader is freed at the parent's next event.
  TDbXMLReader* pere = FReaderPere;
  if (FParseur) FParseur->SetContentHandler(pere);
  for (auto it = pere->FListReaderFils.begin(); it != pere->FListReaderFils.end(); ++it)
    if (it->get() == this) {
      pere->FFilsTermines.push_back(std::move(*it));
      pere->FListReaderFils.erase(it);
      break;
    }
}

TTableDbXML* TDbXMLReader::OuvrirTable(const std::string& ANom, TypeClasseArticleDbXML AClasse,
                                       IPtr<IErreurStatut>& AErreur) {
  TTableDbXML* table = FBaseDbXML && AClasse ? FBaseDbXML->TrouverTableDeTypeArticle(AClasse) : nullptr;
  if (table) return table;
  const std::string message = FormaterMessage(MsgTableNonOuverte, {ANom});
  Tracer(ST_ERROR, message);
  AErreur = Creer<TErreurStatut>(message, TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG});
  return nullptr;
}

IPtr<IErreurStatut> TDbXMLReader::TraiterNoeud(const TNoeudXML& ANoeud, EnumEventSAX AEvent) {
  IPtr<IErreurStatut> erreur;
  TypeClasseArticleDbXML classe = nullptr;
  int32_t numeroChamp = -1;
  const TypeNoeud type = TypeDeNoeud(ANoeud.FNodeName, classe, numeroChamp);
  if (AEvent == ES_STARTELEMENT) {
    // A nested table sees its parent's table article as read so far.
    if ((type == TN_NoeudTable || type == TN_NoeudTableArticle) && FArticleTrans) Tracer(EcrireArticle());
    if (type == TN_NoeudTable) {
      TTableDbXML* table = OuvrirTable(ANoeud.FNodeName, classe, erreur);
      if (!table) return erreur;
      if (!FOwnerTable && FBaseDbXML)
        FBaseDbXML->AddTrace(ST_OK, FormaterMessage(MsgLectureDonnees, {ANoeud.FNodeName}), true);
      FListReaderFils.emplace_back(Creer<TDbXMLReader>(FBaseDbXML, table, classe, this));
      if (FParseur) FParseur->SetContentHandler(FListReaderFils.back().get());
    } else if (type == TN_NoeudArticle) {
      erreur = DebuterArticle(ANoeud);
    } else if (type == TN_NoeudTableArticle) {
      TTableDbXML* table = OuvrirTable(ANoeud.FNodeName, classe, erreur);
      if (!table) return erreur;
      FListReaderFils.emplace_back(Creer<TDbXMLReader>(FBaseDbXML, table, classe, this));
      TDbXMLReader* fils = FListReaderFils.back().get();
      erreur = fils->DebuterArticle(ANoeud);
      if (FParseur) FParseur->SetContentHandler(fils);
    }
    return erreur;
  }
  if (type == TN_NoeudArticle) {
    TerminerArticle();
  } else if (type == TN_NoeudChamp) {
    erreur = AffecterChamp(numeroChamp, ANoeud.FNodeName, ANoeud.FText);
  } else if (type == TN_NoeudTableArticle) {
    // The child that read this element is handing its end over: the live one.
    if (!FListReaderFils.empty()) FListReaderFils.back()->TerminerArticle();
  }
  return erreur;
}

IPtr<IErreurStatut> TDbXMLReader::EcrireArticle() {
  if (!FArticleTrans || FArticleRefuse) return nullptr;
  if (FACreer) {
    FACreer = false;
    FAEcrire = false;
    if (IPtr<IErreur> creation = FArticleTrans->Creer(FOwnerTable)) {
      FArticleRefuse = true;
      return TErreurStatut::FactoryFromIErreur(creation, TypeErreurStatuts{TS_ERREUR});
    }
    return nullptr;
  }
  if (!FAEcrire) return nullptr;
  FAEcrire = false;
  if (IPtr<IErreur> modification = FArticleTrans->Modifier(nullptr))
    return TErreurStatut::FactoryFromIErreur(modification, TypeErreurStatuts{TS_ERREUR});
  return nullptr;
}

void TDbXMLReader::EcrireEnAttente() {
  for (auto& fils : FListReaderFils) fils->EcrireEnAttente();
  Tracer(EcrireArticle());
}

void TDbXMLReader::Tracer(const IPtr<IErreurStatut>& AErreur) {
  if (AErreur && FBaseDbXML) FBaseDbXML->AddTrace(AErreur);
}

void TDbXMLReader::TerminerArticle() {
  if (!FArticleTrans) return;
  Tracer(EcrireArticle());
  if (FArticleRefuse) {
    LibererArticle();
    return;
  }
  const IPtr<IErreurStatut> erreur = FArticleTrans->TraitementApresLecture();
  if (erreur && FBaseDbXML) FBaseDbXML->AddTrace(erreur);
  LibererArticle();
}

void TDbXMLReader::LibererArticle() {
  FAEcrire = false;
  FACreer = false;
  FArticleRefuse = false;
  if (!FArticleTrans) return;
  FArticleTrans->LibererTransitoire();
  FArticleTrans = nullptr;
}

IPtr<IErreurStatut> TDbXMLReader::DebuterArticle(const TNoeudXML& ANoeud) {
  if (!FOwnerTable) return nullptr;
  LibererArticle();
  // exact: every article class of an exchange base descends from TArticleDbXML.
  FArticleTrans = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(FClasse, nullptr, AucunArticle));
  FArticleTrans->FArticleParent = FReaderPere ? FReaderPere->FArticleTrans : nullptr;
  FArticleTrans->FBaseDbXML = FBaseDbXML;
  IPtr<IErreurStatut> erreur = FArticleTrans->LierArticleASonParent();
  if (erreur) {
    FArticleRefuse = true;
    return erreur;
  }
  FArticleTrans->InitNoeudRacine(FNoeudRacine);
  // Created in the table with its first write, so that its values are written once.
  FACreer = true;
  for (const auto& [nom, valeur] : ANoeud.FAttributs) {
    if (FBaseDbXML) FBaseDbXML->PatienceStepIt();
    // Attributes go through the field names only: a tag name is not a field.
    const int32_t numero = NumeroDeChamp(nom);
    IPtr<IErreurStatut> statut;
    if (numero >= 0)
      statut = AffecterChamp(numero, nom, valeur);
    else
      Tracer(ST_WARNING, FormaterMessage(MsgAttributNonGere, {nom}));
    if (statut && FBaseDbXML) FBaseDbXML->AddTrace(statut);
  }
  return nullptr;
}

int32_t TDbXMLReader::NumeroDeChamp(const std::string& ANom) const {
  for (size_t i = 0; i < FListeAssociationNomXMLIdArticle.size(); ++i)
    if (!FListeAssociationNomXMLIdArticle[i].empty() && FListeAssociationNomXMLIdArticle[i] == ANom)
      return static_cast<int32_t>(i);
  return -1;
}

IPtr<IErreurStatut> TDbXMLReader::AffecterChamp(int32_t ANumero, const std::string& ANom, const std::string& ATexte) {
  if (ANumero < 0) {
    Tracer(ST_WARNING, FormaterMessage(MsgChampSansCorrespondant, {ANom}));
    return nullptr;
  }
  // A field element outside an article: a warning, nothing written.
  if (!FArticleTrans) {
    Tracer(ST_WARNING, FormaterMessage(MsgChampHorsArticle, {ANom}));
    return nullptr;
  }
  // An article its parent link refused is never created: its fields have nowhere to go.
  if (FArticleRefuse) return nullptr;
  // The value goes to the table with the article's next write (its end, a nested table, a file that stops).
  FAEcrire = true;
  return FArticleTrans->Convertir(ANumero, ATexte);
}

}  // namespace nv
