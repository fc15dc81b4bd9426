#pragma once
// The system's PDF exporter: recorded pages drawn on a PDF document, then the document's
// information and its protection. Every PDF the report targets write goes through it, so that all
// carry the same producer and the same protection: AES-256 with a new random owner password per
// document (never kept once the document is written), printing allowed or not, accessibility
// tools always allowed, nothing else.
//
//   TPDFVarne LPdf;
//   LPdf.SetFilename("/tmp/Bulletin: Durand?.pdf");   // written as "/tmp/Bulletin Durand.pdf"
//   LPdf.SetMotDePasseUtilisateur(LMotDePasse);
//   LPdf.BeginDoc();
//   LPdf.DessinerPage(LPage, 4961, 7016, 600);           // an A4 page recorded at 600 dpi
//   LPdf.EndDoc();

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Dessin/Surfaces.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Flux.h"

VN_RESOURCESTRING(ImpressionPDF_RS_SansNomDeFichier, "Le document PDF ne peut pas être écrit : aucun nom de fichier n'est donné.");
VN_RESOURCESTRING(ImpressionPDF_RS_DocumentNonCommence, "Le document PDF n'est pas commencé : aucune page ne peut y être ajoutée.");
VN_RESOURCESTRING(ImpressionPDF_RS_FinalisationImpossible_S, "Le document PDF ne peut pas être finalisé : %s");

// Every failure of the exporter (Cairo, the protection, the file write) reaches its caller as this
// class, with the failure's own message.
VN_DECLARER_EXCEPTION(EExceptionExportPDF, Exception);

// The producer and the author of every document.
inline constexpr const char* ProducteurPDFVarne = "Varneth";

class TPDFVarne
{
public:
  TPDFVarne();
  virtual ~TPDFVarne();
  TPDFVarne(const TPDFVarne&) = delete;
  TPDFVarne& operator=(const TPDFVarne&) = delete;

  const std::string& Filename() const { return FFilename; }
  void SetFilename(const std::string& AValeur) { FFilename = AValeur; }
  bool EcrireFichier() const { return FEcrireFichier; }
  // False: the document goes to the output stream when one is given, else to memory.
  void SetEcrireFichier(bool AValeur);
  // AFlux (weak) receives the document at its position; no file is written.
  void SetFluxSortie(TStream* AFlux);
  bool ImpressionAutorisee() const { return FImpressionAutorisee; }
  void SetImpressionAutorisee(bool AValeur) { FImpressionAutorisee = AValeur; }
  bool SansProtection() const { return FSansProtection; }
  void SetSansProtection(bool AValeur) { FSansProtection = AValeur; }
  // Asked to open the document; empty: it opens without one. Any UTF-8 text.
  void SetMotDePasseUtilisateur(const std::string& AValeur) { FMotDePasseUtilisateur = AValeur; }
  const std::string& Titre() const { return FTitre; }
  void SetTitre(const std::string& AValeur) { FTitre = AValeur; }
  // The document of the memory mode, once EndDoc ran.
  const std::vector<uint8_t>& Memoire() const { return FMemoire; }
  bool Imprime() const { return FDocument != nullptr; }

  // The file name's name part loses what file names cannot hold ("?:*" among others).
  void BeginDoc();
  // One page of the size of the recorded area, in the recording's pixels at AResolution dots per
  // inch.
  void DessinerPage(const TSurfaceEnregistrement& APage, int ALargeur, int AHauteur, int AResolution);
  void PageBlanche(int ALargeur, int AHauteur, int AResolution);
  // The file is written in one step (atomic); nothing is written on a failure.
  void EndDoc();
  // Drops the document being made.
  void Abort();

protected:
  // Ten characters of digits and capitals without look-alikes, from the cryptographic source.
  virtual std::string NouveauMotDePasseProprietaire() const;

private:
  static void EnExceptionExport(const std::function<void()>& AAction);
  void Commencer();
  void Terminer();
  void NouvellePage(int ALargeur, int AHauteur, int AResolution);
  std::vector<uint8_t> Finaliser(const uint8_t* AOctets, size_t ATaille) const;

  std::string FFilename;
  bool FEcrireFichier = true;
  bool FImpressionAutorisee = true;
  bool FSansProtection = false;
  std::string FMotDePasseUtilisateur;
  std::string FTitre;
  TStream* FFluxSortie = nullptr;  // weak
  std::vector<uint8_t> FMemoire;

  // The document being made: Cairo's PDF in memory, protected at the end.
  std::unique_ptr<TMemoryStream> FTampon;
  std::unique_ptr<TSurfacePdf> FDocument;
  int32_t FNombrePages = 0;
  std::string FMotDePasseProprietaire;
};
