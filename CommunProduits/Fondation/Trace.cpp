#include "CommunProduits/Fondation/Trace.h"

#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Fondation/HorodatageTraces.h"

namespace
{
const char CBom[] = "\xEF\xBB\xBF";

std::string Remplacer(const std::string& ATexte, const std::string& AAncien, const std::string& ANouveau)
{
  std::string LResultat;
  size_t LDebut = 0;
  for (size_t LPos; (LPos = ATexte.find(AAncien, LDebut)) != std::string::npos; LDebut = LPos + AAncien.size())
    LResultat.append(ATexte, LDebut, LPos - LDebut).append(ANouveau);
  return LResultat.append(ATexte, LDebut, std::string::npos);
}
}  // namespace

TCustomTraceur::TCustomTraceur(const std::string& ANomFichier)
{
  if (!ANomFichier.empty()) {
    try {
      FStream.reset(Creer<TFluxFichierTrace>(ANomFichier));
      FDansFichier = true;
    } catch (const std::exception&) {
      // The lines are still returned and announced.
    }
  }
  if (!FStream)
    FStream.reset(Creer<TMemoryStream>());
}

TCustomTraceur::~TCustomTraceur() = default;

std::string TCustomTraceur::TracerDebutParagraphe(const std::string& /*ATypeParagraphe*/, const std::string& ANomParagraphe)
{
  return TracerChaine(ANomParagraphe);
}

std::string TCustomTraceur::TracerChaine(const std::string& AChaine)
{
  if (!FActif || AChaine.empty())
    return {};
  std::lock_guard LVerrou(FVerrou);
  ++FLigneCourante;
  std::string LLigne;
  if (FAvecNumerosDeLigne)
    LLigne += Format("[ %5d ] ", {FLigneCourante});
  if (FAvecDateEtHeure)
    LLigne += DateHeureCourteTrace(HeureLocaleTrace(HorlogeTraces())) + " | ";
  if (FIndentation != 0) {
    std::string LMarge(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent), ' ');
    LLigne += LMarge + Remplacer(AChaine, "\r\n", "\r\n" + LMarge) + "\r\n";
  } else
    LLigne += AChaine + "\r\n";
  try {
    std::string LOctets = FStream->GetPosition() == 0 ? CBom + LLigne : LLigne;
    FStream->WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  } catch (const std::exception&) {
    // A full disk loses the line; the caller goes on.
  }
  if (FOnTraceChangeEvent)
    FOnTraceChangeEvent(this, LLigne);
  return LLigne;
}

std::string TCustomTraceur::TracerChaine(const std::string& AChaine, std::initializer_list<TArgFormat> AArgs)
{
  std::string LTexte;
  try {
    LTexte = Format(AChaine, AArgs);
  } catch (const std::exception&) {
    return {};  // a pattern that does not fit its arguments loses the line
  }
  return TracerChaine(LTexte);
}

std::string TCustomTraceur::TracerFinParagraphe(const std::string& /*ATypeParagraphe*/) { return {}; }

std::string TCustomTraceur::TracerAttribut(const std::string& ANomAttribut, const std::string& AValeur)
{
  return TracerChaine(ANomAttribut + " = " + AValeur);
}

void TCustomTraceur::Effacer()
{
  std::lock_guard LVerrou(FVerrou);
  try {
    FStream->SetSize(0);
    FStream->SetPosition(0);
  } catch (const std::exception&) {}
}

std::string TTraceurTexte::TracerDebutParagraphe(const std::string& ATypeParagraphe, const std::string& ANomParagraphe)
{
  std::string LTexte = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
  SetIndentation(GetIndentation() + 1);
  return LTexte;
}

std::string TTraceurTexte::TracerFinParagraphe(const std::string& /*ATypeParagraphe*/)
{
  SetIndentation(GetIndentation() - 1);
  return {};
}
