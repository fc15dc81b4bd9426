#include "AdminServeur/Assistance/MailAssistance.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "Plateforme/Systeme/Exception.h"

namespace
{
std::string PartieNomFichier(const std::string& AChemin)
{
  const size_t LBarre = AChemin.find_last_of('/');
  return LBarre == std::string::npos ? AChemin : AChemin.substr(LBarre + 1);
}

// Writers that take the file's lock wait while the attachment is read; one that holds it
// already makes the file locked for us.
std::unique_ptr<TStream> OuvrirEnLectureProtegee(const std::string& AChemin)
{
  auto LFlux = std::make_unique<TFileStream>(AChemin, fmOpenRead);
  if (flock(LFlux->Descripteur(), LOCK_SH | LOCK_NB) != 0)
    throw EFOpenError(Flux_RS_OuvertureImpossible_SS, {AChemin, std::generic_category().message(errno)});
  return LFlux;
}
}  // namespace

std::unique_ptr<TPieceJointeAssistance> TPieceJointeAssistance::CreerPieceJointeAvecChemin(const std::string& ACheminFichier)
{
  std::unique_ptr<TPieceJointeAssistance> LPiece(new TPieceJointeAssistance());
  LPiece->FCheminFichier = ACheminFichier;
  LPiece->FNomFichier = PartieNomFichier(ACheminFichier);
  return LPiece;
}

std::unique_ptr<TPieceJointeAssistance> TPieceJointeAssistance::CreerPieceJointeAvecFlux(const std::string& ANom,
                                                                                         std::unique_ptr<TStream> AFlux)
{
  std::unique_ptr<TPieceJointeAssistance> LPiece(new TPieceJointeAssistance());
  LPiece->FNomFichier = ANom;
  LPiece->FFluxFichier = std::move(AFlux);
  return LPiece;
}

TStream& TPieceJointeAssistance::FluxFichier()
{
  if (!FFluxFichier) {
    if (FCheminFichier.empty())
      throw EFOpenError(Flux_RS_OuvertureImpossible_SS, {FNomFichier, std::generic_category().message(ENOENT)});
    FFluxFichier = OuvrirEnLectureProtegee(FCheminFichier);
  }
  FFluxFichier->SetPosition(0);
  return *FFluxFichier;
}

int32_t TPieceJointeAssistance::Taille() const
{
  if (FFluxFichier)
    return static_cast<int32_t>(FFluxFichier->GetSize());
  TFileStream LFichier(FCheminFichier, fmOpenRead);
  return static_cast<int32_t>(LFichier.GetSize());
}

std::unique_ptr<TJsonObject> TPieceJointeAssistance::JSONValue() const
{
  if (FIdentifiant.empty())
    return nullptr;
  auto LObjet = std::make_unique<TJsonObject>(TJsonObject::object());
  (*LObjet)["Nom"] = FNomFichier;
  (*LObjet)["Identifiant"] = FIdentifiant;
  return LObjet;
}

void TMailAssistance::Ajouter(std::unique_ptr<TPieceJointeAssistance> APiece)
{
  for (const auto& P : FListePJ)
    if (P.first == APiece->NomFichier())
      return;
  const int32_t LTaille = APiece->Taille();
  const std::string LNom = APiece->NomFichier();
  FListePJ.emplace_back(LNom, std::move(APiece));
  FTailleTotale += LTaille;
}

void TMailAssistance::AjouterFichier(const std::string& ACheminFichier)
{
  Ajouter(TPieceJointeAssistance::CreerPieceJointeAvecChemin(ACheminFichier));
}

void TMailAssistance::AjouterFlux(const std::string& ANom, TStream& AStream)
{
  auto LCopie = std::make_unique<TMemoryStream>();
  LCopie->CopyFrom(AStream, 0);
  LCopie->SetPosition(0);
  Ajouter(TPieceJointeAssistance::CreerPieceJointeAvecFlux(ANom, std::move(LCopie)));
}

std::unique_ptr<TJsonObject> TMailAssistance::JSONValue() const
{
  auto LObjet = std::make_unique<TJsonObject>(TJsonObject::object());
  (*LObjet)["AdresseExpediteur"] = FExpediteur;
  (*LObjet)["AdresseDestinataire"] = FDestinataire;
  (*LObjet)["ClientId"] = FClientId;
  (*LObjet)["NomProduit"] = FProduit;
  (*LObjet)["Sujet"] = FSujet;
  (*LObjet)["Corps"] = FDescription;
  TJsonObject LPieces = TJsonObject::array();
  for (const auto& P : FListePJ)
    if (std::unique_ptr<TJsonObject> LPiece = P.second->JSONValue())
      LPieces.push_back(std::move(*LPiece));
  if (!LPieces.empty())
    (*LObjet)["PiecesJointes"] = std::move(LPieces);
  return LObjet;
}
