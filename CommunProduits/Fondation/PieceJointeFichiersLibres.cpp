#include "CommunProduits/Fondation/PieceJointeFichiersLibres.h"

#include <algorithm>

#include "CommunProduits/Fondation/VnUnZipper.h"
#include "CommunProduits/Fondation/VnZipper.h"

namespace
{
constexpr int64_t TailleCopie = 1048576;

std::string ExtensionMajuscule(const std::string& AChemin)
{
  const size_t LBarre = AChemin.find_last_of("/\\");
  const std::string LNom = LBarre == std::string::npos ? AChemin : AChemin.substr(LBarre + 1);
  const size_t LPoint = LNom.find_last_of('.');
  std::string LExtension = LPoint == std::string::npos ? std::string() : LNom.substr(LPoint);
  std::transform(LExtension.begin(), LExtension.end(), LExtension.begin(),
                 [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
  return LExtension;
}

// The content of a chosen file, into a memory stream; false when it cannot be read.
bool LireDans(IPieceJointeCourrierAssistance& APiece, TMemoryStream& AFlux)
{
  try {
    return APiece.EcrireDansFlux(AFlux);
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

std::string TPieceJointeFichierLibre::GetLibelle()
{
  const size_t LBarre = FChemin.find_last_of("/\\");
  return LBarre == std::string::npos ? FChemin : FChemin.substr(LBarre + 1);
}

bool TPieceJointeFichierLibre::EcrireDansFlux(TStream& AFlux)
{
  try {
    TFileStream LFichier(FChemin, fmOpenRead);
    TBytes LTampon(TailleCopie);
    for (;;) {
      const int64_t N = LFichier.Read(LTampon.data(), TailleCopie);
      if (N <= 0)
        break;
      AFlux.WriteBuffer(LTampon.data(), N);
    }
    return true;
  } catch (const Exception&) {
    return false;
  }
}

TPieceJointeFichiersLibres::TPieceJointeFichiersLibres()
{
  const std::string LTous = PieceJointeFichiersLibres_RS_FiltreFichierTous.Texte();
  FFiltres = TypeDefinitionsFiltre({{PieceJointeFichiersLibres_RS_FiltreFichierTXT.Texte(), ".txt", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierCSV.Texte(), ".csv", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierXML.Texte(), ".xml", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierZIP.Texte(), ".zip", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierRAR.Texte(), ".rar", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierPNG.Texte(), ".png", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierBMP.Texte(), ".bmp", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierJPG.Texte(), ".jpg", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierDOC.Texte(), ".doc", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierxls.Texte(), ".xls", LTous},
                                    {PieceJointeFichiersLibres_RS_FiltreFichierPDF.Texte(), ".pdf", LTous}},
                                   false);
}

bool TPieceJointeFichiersLibres::GetJointe()
{
  return std::any_of(FFichiers.begin(), FFichiers.end(), [](const auto& P) { return P->GetJointe(); });
}

void TPieceJointeFichiersLibres::Ajouter(const std::string& AChemin)
{
  const std::string LExtension = ExtensionMajuscule(AChemin);
  const bool LAcceptee = std::any_of(FFiltres.FDefinitions.begin(), FFiltres.FDefinitions.end(),
                                     [&](const TypeDefinitionFiltre& D) { return ExtensionMajuscule(D.Extension) == LExtension; });
  if (!LAcceptee || LExtension.empty())
    return;
  for (const auto& P : FFichiers)
    if (P->GetNomFichier() == AChemin) {
      P->SetJointe(true);
      return;
    }
  FFichiers.push_back(IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceJointeFichierLibre>(AChemin)));
}

void TPieceJointeFichiersLibres::Retirer(const std::string& AChemin)
{
  for (const auto& P : FFichiers)
    if (P->GetNomFichier() == AChemin)
      P->SetJointe(false);
}

bool TPieceJointeFichiersLibres::EcrireDansFlux(TStream& AFlux)
{
  try {
    // Only the files still to be sent count: a zip the user took back out is not passed on.
    std::vector<IPtr<IPieceJointeCourrierAssistance>> LAEnvoyer;
    for (const auto& P : FFichiers)
      if (P->GetJointe())
        LAEnvoyer.push_back(P);
    if (LAEnvoyer.size() == 1 && ExtensionMajuscule(LAEnvoyer[0]->GetNomFichier()) == ".ZIP") {
      TMemoryStream LContenu;
      if (LireDans(*LAEnvoyer[0], LContenu)) {
        bool LArchive = false;
        try {
          IPtr<IUnZipper> LLecteur = CreerUnZipper();
          LLecteur->OuvrirFlux(&LContenu);
          LArchive = LLecteur->NombreFichiers() > 0;
          LLecteur->Fermer();
        } catch (const std::exception&) {
          LArchive = false;
        }
        if (LArchive) {
          AFlux.WriteBuffer(LContenu.Memory(), LContenu.GetSize());
          return true;
        }
      }
    }
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFlux(&AFlux);
    bool LTousLus = true, LUnLu = false;
    for (const auto& P : LAEnvoyer) {
      TMemoryStream LContenu;
      const bool LLu = LireDans(*P, LContenu);
      LTousLus = LTousLus && LLu;
      LUnLu = LUnLu || LLu;
      // A file that could not be read is not sent as an empty one.
      if (LLu)
        LZip->AjouterFlux(P->GetLibelle(), LContenu);
    }
    LZip->Fermer();
    return LTousLus && LUnLu;
  } catch (const std::exception&) {
    return false;
  }
}

bool TPieceJointeFichiersLibres::TailleAcceptable()
{
  TMemoryStream LFlux;
  (void)EcrireDansFlux(LFlux);
  return LFlux.GetSize() <= PieceJointeFichiersLibres_TailleMaximale;
}

IPtr<IPieceJointeFichiersLibres> CreerPieceJointeFichiersLibres()
{
  return IPtr<IPieceJointeFichiersLibres>(Creer<TPieceJointeFichiersLibres>());
}
