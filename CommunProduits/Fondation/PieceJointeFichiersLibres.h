#pragma once
// The files a user attaches to a support request: one zip passed through as it is, anything
// else zipped into "PiecesJointesUtilisateur.zip", within the size the support accepts.
//
//   IPtr<IPieceJointeFichiersLibres> LPieces = CreerPieceJointeFichiersLibres();
//   LPieces->Ajouter("/home/moi/rapport.pdf");
//   if (LPieces->TailleAcceptable()) LPieces->EcrireDansFlux(LFlux);

#include <vector>

#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/I_PieceJointeCourrierAssistance.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierTXT, "Fichier texte");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierCSV, "Fichier CSV");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierXML, "Fichier XML");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierZIP, "Fichier ZIP");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierRAR, "Fichier RAR");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierPNG, "Fichier image PNG");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierBMP, "Fichier image BMP");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierJPG, "Fichier image JPG");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierDOC, "Fichier document Word");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierxls, "Fichier Excel");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierPDF, "Fichier PDF");
VN_RESOURCESTRING(PieceJointeFichiersLibres_RS_FiltreFichierTous, "Tous");

inline constexpr const char* PieceJointeFichiersLibres_Libelle = "PiecesJointesUtilisateur";
inline constexpr const char* PieceJointeFichiersLibres_NomFichier = "PiecesJointesUtilisateur.zip";
inline constexpr int64_t PieceJointeFichiersLibres_TailleMaximale = 8000000;

struct IPieceJointeFichiersLibres : IPieceJointeCourrierAssistance
{
  VN_IID(IPieceJointeFichiersLibres, "{D690935B-7451-4047-90E9-98118C5D7CF0}");
  virtual std::string ChaineFiltre() = 0;
  virtual bool TailleAcceptable() = 0;
  virtual int64_t TailleMaximale() = 0;
  virtual void Retirer(const std::string& AChemin) = 0;
  virtual void Ajouter(const std::string& AChemin) = 0;
  virtual std::vector<IPtr<IPieceJointeCourrierAssistance>> PiecesJointes() = 0;
};

class TPieceJointeFichierLibre : public TObjetInterfacable, public IPieceJointeCourrierAssistance
{
  VN_CLASSE(TPieceJointeFichierLibre, TObjetInterfacable, IPieceJointeCourrierAssistance)
public:
  explicit TPieceJointeFichierLibre(std::string AChemin) : FChemin(std::move(AChemin)) {}
  bool GetJointe() override { return FSelectionnee; }
  void SetJointe(bool AValeur) override { FSelectionnee = AValeur; }
  bool EstDisponible() override { return true; }
  bool AvecCaseACocher() override { return false; }
  std::string GetLibelle() override;
  std::string GetNomFichier() override { return FChemin; }
  [[nodiscard]] bool EcrireDansFlux(TStream& AFlux) override;

private:
  std::string FChemin;
  bool FSelectionnee = true;
};

class TPieceJointeFichiersLibres : public TObjetInterfacable, public IPieceJointeFichiersLibres
{
  VN_CLASSE(TPieceJointeFichiersLibres, TObjetInterfacable, TVia<IPieceJointeCourrierAssistance, IPieceJointeFichiersLibres>,
            IPieceJointeFichiersLibres)
public:
  TPieceJointeFichiersLibres();

  bool GetJointe() override;
  void SetJointe(bool) override {}
  bool EstDisponible() override { return true; }
  bool AvecCaseACocher() override { return false; }
  std::string GetLibelle() override { return PieceJointeFichiersLibres_Libelle; }
  std::string GetNomFichier() override { return PieceJointeFichiersLibres_NomFichier; }
  [[nodiscard]] bool EcrireDansFlux(TStream& AFlux) override;

  std::string ChaineFiltre() override { return FFiltres.ConstruireChaineFiltre(); }
  bool TailleAcceptable() override;
  int64_t TailleMaximale() override { return PieceJointeFichiersLibres_TailleMaximale; }
  void Retirer(const std::string& AChemin) override;
  void Ajouter(const std::string& AChemin) override;
  std::vector<IPtr<IPieceJointeCourrierAssistance>> PiecesJointes() override { return FFichiers; }

private:
  TypeDefinitionsFiltre FFiltres;
  std::vector<IPtr<IPieceJointeCourrierAssistance>> FFichiers;
};

IPtr<IPieceJointeFichiersLibres> CreerPieceJointeFichiersLibres();
