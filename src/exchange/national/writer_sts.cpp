// The writer of the STS-Web file: the tree of writers, the walk over the engine's tables, the saving.
#include "exchange/national/writer_sts.h"

#include <fcntl.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/formatter.h"
#include "exchange/national/articles_import_export.h"
#include "exchange/national/tables_import_export.h"

namespace nv {

namespace {

// Turns the engine's tables into a libxml2 document and saves it. ImporterStructure creates the
// root element, has the tree of writers built from the element associations, then walks it:
// EcrireNoeud chooses by node kind, EcrireArticles goes through a table's records, and for each
// one EcrireChamps writes its tags before EcrireFils descends to the child writers. The record
// being written travels down through FArticleParent, which lets a child writer select only the
// records belonging to it. SaveToFile needs the document, so it comes after ImporterStructure.
IPtr<IErreurStatut> StatutWriter(const std::string& AMessage, TypeErreurStatuts AStatuts) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(AMessage, AStatuts));
}

const xmlChar* XmlSTS(const std::string& ATexte) { return reinterpret_cast<const xmlChar*>(ATexte.c_str()); }

// A child element with its text (escaped on saving; no text node for an empty text).
TNoeudXml* AjouterElementSTS(TNoeudXml* AParent, const std::string& ANom, const std::string& ATexte) {
  // xmlNewTextChild is used because it escapes characters such as & in the text, which xmlNewChild
  // would expect to be escaped already.
  return xmlNewTextChild(AParent, nullptr, XmlSTS(ANom), ATexte.empty() ? nullptr : XmlSTS(ATexte));
}

}  // namespace

// --- the writer ----------------------------------------------------------------------------------------

TXMLWriter::TXMLWriter(sts::TImportExport* AImportExport, const TAssociationCleBase& AInfosBalise, TXMLWriter* AParent)
    : FImportExport(AImportExport),
      FNomBalise(AInfosBalise.Nom()),
      FTypeNoeud(AInfosBalise.Type()),
      FTypeArticle(AInfosBalise.ArticleType()),
      FValeurSiConstante(AInfosBalise.ValeurSiConstante()),
      FDoitAvoirDesFils(AInfosBalise.DoitAvoirDesFils()) {
  // Records the parent on this side only; the parent does not gain a child here. AjouterWriterFils
  // sets both sides, so a writer meant for it is constructed with a null parent, or that parent
  // would be counted twice and the writer never freed.
  if (AParent) FListeParent.push_back(AParent);
  if (FTypeArticle != TypeArticle::AR_AUCUN && FImportExport) {
    FAssociationIDChampNomBalise = std::make_unique<TListeAssociationsIDChampNomBalise>(
        FImportExport->SchemaImportExport(), FImportExport->TypeTraitement());
    // A record kind without a class leaves the list of tags empty, so its records are written
    // without fields of their own.
    if (TypeClasseArticle classe = ClasseArticleDeType(FTypeArticle))
      TArticleImportExport::InitialiserLesAssociationsPourLaTable(classe, *FAssociationIDChampNomBalise);
  }
}

TXMLWriter::~TXMLWriter() {
  FListeParent.clear();
  for (TCustomWriter* fils : FListeFils) {
    // exact: a writer's children are writers of the same kind.
    auto* f = static_cast<TXMLWriter*>(fils);
    // The number of parents serves as a reference count; which entry is erased does not matter. A
    // child with two parents drops to one when the first parent is destroyed and is deleted with
    // the second.
    if (f->FListeParent.size() > 1)
      f->FListeParent.erase(f->FListeParent.begin());
    else
      delete f;
  }
}

void TXMLWriter::AjouterWriterFils(TXMLWriter* AXMLWriter) {
  if (!AXMLWriter) return;
  FListeFils.push_back(AXMLWriter);
  AXMLWriter->AjouterWriterParent(this);
}

TXMLWriter* TXMLWriter::Fils(int32_t ARang) const {
  // The negative case must be refused before the cast to size_t, which would turn it into a huge
  // index.
  if (ARang < 0 || ARang >= NombreFils()) return nullptr;
  // exact: as in the destructor.
  return static_cast<TXMLWriter*>(FListeFils[static_cast<size_t>(ARang)]);
}

// Serves as the length of the progress display. A table is counted whole, without regard to the
// export filter, so the total may exceed the number of records written.
uint32_t TXMLWriter::NombreTotalArticlesAEcrire() const {
  uint32_t n = 0;
  if (FTypeArticle != TypeArticle::AR_AUCUN && FImportExport)
    if (const TTableImportExport* table = FImportExport->TrouverTableDeTypeArticle(FTypeArticle))
      n = static_cast<uint32_t>(table->NombreArticles());
  for (int32_t i = 0; i < NombreFils(); ++i) n += Fils(i)->NombreTotalArticlesAEcrire();
  return n;
}

IPtr<IErreurStatut> TXMLWriter::ImporterStructure() {
  FXMLDoc = std::make_unique<TDocumentXml>();
  FXMLDoc->Creer();
  TNoeudXml* racine =
      FXMLDoc->Document() ? xmlNewDocNode(FXMLDoc->Document(), nullptr, XmlSTS(FNomBalise), nullptr) : nullptr;
  if (!racine) {
    // Dropped so that a later SaveToFile reports a missing document instead of saving one without
    // a root.
    FXMLDoc.reset();
    return StatutWriter(FormaterMessage(MsgSTSAjoutNoeud, {FNomBalise}), TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG});
  }
  // From here the document owns the root element and frees it along with itself.
  xmlDocSetRootElement(FXMLDoc->Document(), racine);
  // Built once: a second call writes the same tree again.
  if (FListeFils.empty())
    TStructureExportSTSWeb(FImportExport).CreerStructureWriter(this, TypeModeCreation::MC_STATIQUE);
  if (FImportExport) {
    IEcranPatienceImport& ecran = FImportExport->EcranPatience();
    ecran.SetPourcentage(0);
    ecran.SetNumeroOperation(0);
    // The count walks the child writers, so it can only be taken once the tree has been built.
    ecran.SetNombreOperations(static_cast<int32_t>(NombreTotalArticlesAEcrire()));
    ecran.SetTexte(MsgSTSCreationStructureXML);
    FImportExport->AddTrace(ST_OK, MsgSTSDebutConversionXML, false);
  }
  IPtr<IErreurStatut> erreur = EcrireNoeud(racine);
  // Set outright because filtered records take no step and the count may stop short. An error from
  // the walk does not discard the document, which keeps whatever was written.
  if (FImportExport) FImportExport->EcranPatience().SetPourcentage(100);
  return erreur;
}

IPtr<IErreurStatut> TXMLWriter::EcrireNoeud(TNoeudXml* ANoeud) {
  switch (FTypeNoeud) {
    // The root element already exists, made by ImporterStructure, so the children go directly into
    // the node received.
    case TN_NoeudRacine: return EcrireFils(ANoeud, FArticleParent);
    case TN_NoeudTable:
    case TN_NoeudConteneur: {
      TNoeudXml* element = AjouterElementSTS(ANoeud, FNomBalise, std::string());
      if (!element)
        return StatutWriter(FormaterMessage(MsgSTSAjoutNoeud, {FNomBalise}),
                            TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG});
      IPtr<IErreurStatut> erreur = EcrireFils(element, FArticleParent);
      // Can only be judged after the children have run, since they may all turn out to have no
      // records. Unlinking comes first because xmlFreeNode does not detach the node, and the
      // parent would keep a pointer to freed memory.
      if (FDoitAvoirDesFils && !element->children) {
        xmlUnlinkNode(element);
        xmlFreeNode(element);
      }
      return erreur;
    }
    case TN_NoeudArticle:
    case TN_NoeudTableChamp: return EcrireArticles(ANoeud, FTypeArticle);
    case TN_NoeudValeurConstante: AjouterElementSTS(ANoeud, FNomBalise, FValeurSiConstante); return nullptr;
    default: return nullptr;
  }
}

IPtr<IErreurStatut> TXMLWriter::EcrireFils(TNoeudXml* ANoeud, TArticleImportExport* AArticle) {
  for (int32_t i = 0; i < NombreFils(); ++i) {
    TXMLWriter* fils = Fils(i);
    // Set just for this call and cleared afterwards, because a writer shared by two fathers is
    // walked under each of them and must not select records by the parent of its previous walk.
    fils->FArticleParent = AArticle;
    IPtr<IErreurStatut> erreur = fils->EcrireNoeud(ANoeud);
    fils->FArticleParent = nullptr;
    if (erreur) return erreur;
  }
  return nullptr;
}

IPtr<IErreurStatut> TXMLWriter::EcrireArticles(TNoeudXml* ANoeud, TypeArticle ATypeArticle) {
  TTableImportExport* table = FImportExport ? FImportExport->TrouverTableDeTypeArticle(ATypeArticle) : nullptr;
  // A missing table is an error that ends the enclosing walks, unlike a missing record, which is
  // merely passed over below.
  if (!table) return StatutWriter(MsgSTSTableNonChargee, TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG});
  std::vector<TypeNumeroArticle> numeros;
  if (FArticleParent) {
    table->GetListeArticleParNumeroParent(FArticleParent, numeros);
  } else {
    // Ranks start at 1 and include the last one, so a table of 3 records is read at ranks 1, 2 and
    // 3.
    for (TypeRangArticle rang = 1; rang <= table->NombreArticles(); ++rang)
      numeros.push_back(table->NumeroDuRang(rang, 0));
  }
  IPtr<IErreurStatut> premiere;
  for (const TypeNumeroArticle numero : numeros) {
    // exact: every table of the engine holds records of the exchange.
    auto* article = static_cast<TArticleImportExport*>(table->AccederParNumero(numero, maTransitoire));
    if (!article) continue;
    article->SetImportExport(FImportExport);
    IPtr<IErreurStatut> erreur;
    // A refusal may also fill the error, which is then weighed below like one met while writing.
    if (article->QueryAvantExport(erreur)) {
      TNoeudXml* noeud = FTypeNoeud == TN_NoeudArticle ? AjouterElementSTS(ANoeud, FNomBalise, std::string()) : ANoeud;
      erreur = EcrireChamps(noeud, article);
      // The children are written only when the fields went through; a failed record keeps the
      // element and the tags it had already received.
      if (!erreur) erreur = EcrireFils(noeud, article);
    }
    // Matches the transitory access above and must be reached for every record obtained, which is
    // why errors are held in a variable and not returned from inside the loop.
    article->LibererTransitoire();
    // A record whose reference has no record leaves the file incomplete: the first such error is the
    // walk's, the other records still written.
    if (erreur && erreur->GetEstErreur() && !premiere) premiere = erreur;
  }
  return premiere;
}

IPtr<IErreurStatut> TXMLWriter::EcrireChamps(TNoeudXml* ANoeud, TArticleImportExport* AArticle) {
  if (!FAssociationIDChampNomBalise) return nullptr;
  // One step per record written, whatever its number of tags, in keeping with the total, which
  // counts records.
  if (FImportExport) FImportExport->PatienceStepIt();
  const TListeAssociationsIDChampNomBalise& balises = *FAssociationIDChampNomBalise;
  for (int32_t i = 0; i < balises.NombreDAssociations(); ++i) {
    const TAssociationIDChampNomBalise* b = balises.GetAssociation(i);
    std::string texte;
    IPtr<IErreurStatut> erreur = AArticle->GetValeurAttribut(b->Id, texte);
    // Only true errors stop the record. A lesser status, such as a warning, goes to the trace and
    // the tag is still written.
    if (erreur && erreur->GetEstErreur()) return erreur;
    if (FImportExport) FImportExport->AddTrace(erreur);
    if (!b->BaliseObligatoire) {
      IPtr<IErreurStatut> defaut;
      // The default test is asked only for optional tags; an obligatory one is written even when
      // its text is empty.
      if (AArticle->EstValeurParDefautParNumeroChamp(b->Id, defaut)) continue;
    }
    if (b->IsAttribute)
      xmlSetProp(ANoeud, XmlSTS(b->Nom), XmlSTS(texte));
    else
      AjouterElementSTS(ANoeud, b->Nom, texte);
  }
  return nullptr;
}

IPtr<IErreurStatut> TXMLWriter::SaveToFile(const std::string& AChemin) {
  if (!FXMLDoc) return StatutWriter(MsgSTSXMLDocNonAffecte, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  std::string raison;
  if (!EnregistrerDocumentSTS(*FXMLDoc, AChemin, raison))
    return StatutWriter(FormaterMessage(MsgSTSErreurEcritureFichier, {AChemin}),
                        TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  if (FImportExport) FImportExport->AddTrace(ST_OK, FormaterMessage(MsgSTSSauvegardeFichier, {AChemin}), false);
  return nullptr;
}

// --- the tree ------------------------------------------------------------------------------------------

IPtr<IErreurStatut> TStructureExportSTSWeb::CreerStructureWriter(TXMLWriter* AXMLWriterRoot,
                                                                 TypeModeCreation AModeCreation) {
  if (AModeCreation != TypeModeCreation::MC_STATIQUE || !AXMLWriterRoot || !FImportExport) return nullptr;
  const TListeAssociationsCleBase& associations = FImportExport->ListeAssociationsCleBase();
  // The root is in the list from the start, so an association bearing its name resolves to it and
  // no second root writer is made.
  std::vector<TXMLWriter*> travail{AXMLWriterRoot};
  auto trouverOuCreer = [&](const std::string& ANom) -> TXMLWriter* {
    for (TXMLWriter* w : travail)
      if (w->NomBalise() == ANom) return w;
    // The writer is built from the association this search gives for the name, so associations
    // sharing a name also share that one's kind and flags.
    const TAssociationCleBase* a = associations.ChercherAssociationParNom(ANom);
    if (!a) return nullptr;
    travail.push_back(new TXMLWriter(FImportExport, *a, nullptr));
    return travail.back();
  };
  for (int32_t rang = 0; rang < associations.NombreTotal(); ++rang) {
    const TAssociationCleBase* a = associations.GetAssociationParRangGlobal(rang);
    TXMLWriter* w = a ? trouverOuCreer(a->Nom()) : nullptr;
    if (!w || a->NomBalisePere().empty()) continue;
    // A father may be named before its own rank comes: if rank 0 names a father listed at rank 5,
    // the father is created at rank 0 and found again at rank 5. Children are appended in rank
    // order, which fixes the order of elements in the file.
    if (TXMLWriter* pere = trouverOuCreer(a->NomBalisePere())) pere->AjouterWriterFils(w);
  }
  // The tree owns its writers; one that found no father belongs to nobody.
  for (TXMLWriter* w : travail)
    if (w != AXMLWriterRoot && w->NombreParents() == 0) delete w;
  return nullptr;
}

// --- saving --------------------------------------------------------------------------------------------

bool EnregistrerDocumentSTS(const TDocumentXml& ADocument, const std::string& AChemin, std::string& ARaison) {
  namespace fs = std::filesystem;
  if (!ADocument.Document() || AChemin.empty()) {
    ARaison = "no document";
    return false;
  }
  // Placed beside the target so that both are on the same file system, which the final rename
  // needs to replace the file in one step.
  std::string modele = AChemin + ".XXXXXX";
  const int fd = mkstemp(modele.data());
  if (fd < 0) {
    ARaison = std::strerror(errno);
    return false;
  }
  // The mask can only be read by setting it, hence the second call to restore it. mkstemp creates
  // the file readable by its owner alone; with a mask of 022 the file gets 0644, like an ordinary
  // new file.
  const mode_t masque = umask(0);
  umask(masque);
  fchmod(fd, 0666 & ~masque);
  bool ok = false;
  if (xmlSaveCtxtPtr ctxt = xmlSaveToFd(fd, EncodageFichierSTS, XML_SAVE_FORMAT)) {
    ok = xmlSaveDoc(ctxt, ADocument.Document()) >= 0;
    // The close stands first in the expression so that it runs even after a failed save: it
    // flushes the remaining output and frees the context.
    ok = xmlSaveClose(ctxt) >= 0 && ok;
  }
  // The data is forced to disk before the rename, so that a crash does not leave the target name
  // on an incomplete file.
  ok = ok && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (!ok) {
    ARaison = "the document could not be written";
    unlink(modele.c_str());
    return false;
  }
  std::error_code ec;
  fs::rename(modele, AChemin, ec);
  if (ec) {
    ARaison = ec.message();
    unlink(modele.c_str());
    return false;
  }
  return true;
}

}  // namespace nv
