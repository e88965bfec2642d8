-- Milk sales: one invoice per buyer and billing period, with the quality bonuses per litre,
-- and the buyers and bonus reasons it names. {{GUID}} and {{AHORA}} are expanded by mkplantilla.

CREATE TABLE ListaCompradores (
    IDComprador INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaComprador TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

CREATE TABLE ListaMotivosBonificacionLeche (
    IDMotivoBonificacion INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaMotivoBonificacionLeche TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- A bonus column is money per litre. FrecRecoleccion: 1, 2 or 3 days, 0 none. Otros: the
-- reason of the other bonus, 0 none.
CREATE TABLE Mercado (
    IDMercado INTEGER PRIMARY KEY AUTOINCREMENT,
    IDComprador INTEGER,                         -- ListaCompradores
    Fecha DATE,
    Numero VARCHAR(50),
    FechaInicio DATE,
    FechaFinal DATE,
    LitrosCuota DOUBLE DEFAULT 0,
    PrecioCuota DOUBLE DEFAULT 0,
    PrecioBase DOUBLE DEFAULT 0,
    LitrosLeche DOUBLE DEFAULT 0,
    BonifVolumen DOUBLE DEFAULT 0,
    PtgeProteina DOUBLE DEFAULT 0,
    BonifProteina DOUBLE DEFAULT 0,
    PtgeGrasa DOUBLE DEFAULT 0,
    BonifGrasa DOUBLE DEFAULT 0,
    SolidosTotale DOUBLE DEFAULT 0,
    BonifSolidos DOUBLE DEFAULT 0,
    UFC DOUBLE DEFAULT 0,
    BonifUFC DOUBLE DEFAULT 0,
    CCSS DOUBLE DEFAULT 0,
    BonifCCSS DOUBLE DEFAULT 0,
    Reductasa DOUBLE DEFAULT 0,                  -- shown as "MUN"
    BonifReductasa DOUBLE DEFAULT 0,
    Temperatura DOUBLE DEFAULT 0,
    BonifTemperatura DOUBLE DEFAULT 0,
    FrecRecoleccion INTEGER DEFAULT 0,
    BonifFrecRecol DOUBLE DEFAULT 0,
    Otros INTEGER DEFAULT 0,                     -- ListaMotivosBonificacionLeche
    BonifOtros DOUBLE DEFAULT 0,
    PrecioTotal DOUBLE DEFAULT 0,
    PromedioTotal DOUBLE DEFAULT 0,
    GuidMercado TEXT COLLATE NOCASE DEFAULT {{GUID}},
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}}
);
CREATE INDEX IX_Mercado_IDComprador ON Mercado (IDComprador);
CREATE INDEX IX_Mercado_Fecha ON Mercado (Fecha);
