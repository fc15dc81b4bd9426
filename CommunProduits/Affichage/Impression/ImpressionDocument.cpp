/*
 * Sorts the pages of a run into named documents and keeps, for each one, its recipients, address
 * frame and source identifiers. Every page enters through TListeDocuments::AjouterPage, which
 * finds or creates the document by name and also records the page in the document that holds them
 * all. A page number belongs to one document at most, and that is checked before anything else is
 * changed.
 */
#include "CommunProduits/Affichage/Impression/ImpressionDocument.h"

#include "CommunProduits/Fondation/Chaine.h"

bool TypeDestinataireImpressionCourrier::Equals(const TypeDestinataireImpressionCourrier& A, const TypeDestinataireImpressionCourrier& B)
{
  return A.FGenreIndividu == B.FGenreIndividu && A.FNom == B.FNom && A.FNumeroRessource == B.FNumeroRessource &&
    A.FNomCible == B.FNomCible && A.FNomClasseCible == B.FNomClasseCible && A.FNumeroEleveCible == B.FNumeroEleveCible &&
    A.FEnvoyeParMail == B.FEnvoyeParMail && A.FNumeroSupport == B.FNumeroSupport && A.FPremierePagePaysage == B.FPremierePagePaysage &&
    A.FDestinatairePublipostage == B.FDestinatairePublipostage;
}

TDocument::TDocument(const TGUID& AIdSource) { AddGuid(AIdSource); }

bool TDocument::AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation)
{
  return FPages.Inclure(TPage::Create(ANumeroPage, AOrientation));
}

void TDocument::AddGuid(const TGUID& AIdSource)
{
  if (AIdSource != TGUID{})
    (void)FIdsSource.Inclure(AIdSource);
}

std::string TDocument::NomEnAscii() const { return NettoyerNomFichier(FNom); }

TListeDocuments::TListeDocuments() : FDocumentUnique(std::make_unique<TDocument>(TGUID{})) {}

void TListeDocuments::Clear()
{
  // Destroys the documents, so pointers obtained from GetValeur are no longer valid. The document
  // of all pages is only emptied, and references to it still hold.
  FListeDocuments.clear();
  FDocumentUnique->ViderPages();
  FNumeroPremierePage = 0;
  FNumeroDernierePage = 0;
}

bool TListeDocuments::AjouterPage(const std::string& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation, bool AAvecCadreAdresse,
                                  const TypeListeDestinatairesCourrier& ADestinataire, const TGUID& AIdSource)
{
  if (FNumeroPremierePage == 0)
    FNumeroPremierePage = 1;
  std::string LNom(Trim(ANom));
  if (LNom.empty())
    LNom = ChainesImpression_RS_DocumentSansNom;
  const TPage LPage = TPage::Create(ANumeroPage, AOrientation);
  // Every document is searched, not just the one with this name. Refusing here, before the
  // creation below, avoids leaving an empty document or replacing the recipients of an existing
  // one.
  for (const auto& LDocument : FListeDocuments)
    if (LDocument->Pages().Contient(LPage))
      return false;

  TDocument* LDocument = nullptr;
  // Pages of one document need not follow each other: pages 1, 2 and 3 named A, B and A give A
  // pages 1 and 3, and B page 2. NombrePagesDocumentCourant then counts B, the last created.
  for (const auto& d : FListeDocuments)
    if (d->Nom() == LNom) {
      LDocument = d.get();
      LDocument->AddGuid(AIdSource);
      break;
    }
  if (!LDocument) {
    FListeDocuments.push_back(std::make_unique<TDocument>(AIdSource));
    LDocument = FListeDocuments.back().get();
    LDocument->SetNom(LNom);
  }
  const bool LAjoutee = LDocument->AjouterPage(ANumeroPage, AOrientation);
  LDocument->SetDestinataires(ADestinataire);
  LDocument->SetAvecCadreAdresse(AAvecCadreAdresse);
  (void)FDocumentUnique->AjouterPage(ANumeroPage, AOrientation);
  // A maximum, since pages may arrive out of order.
  if (ANumeroPage > FNumeroDernierePage)
    FNumeroDernierePage = ANumeroPage;
  return LAjoutee;
}

int32_t TListeDocuments::NombrePagesTotal() const
{
  int32_t LTotal = 0;
  for (const auto& LDocument : FListeDocuments)
    LTotal += LDocument->Pages().Count();
  return LTotal;
}

int32_t TListeDocuments::NombrePagesDocumentCourant() const
{
  return FListeDocuments.empty() ? 0 : FListeDocuments.back()->Pages().Count();
}

TDocument* TListeDocuments::GetValeur(int32_t AIndex) const
{
  if (AIndex < 0 || AIndex >= Count())
    return nullptr;
  return FListeDocuments[static_cast<size_t>(AIndex)].get();
}
