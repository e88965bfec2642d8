-- Work tables of the listings.

-- The custom listing's rows: Animal, then the grouping levels, then the listing's
-- columns, all text. Each custom listing run drops and rebuilds it with its own columns.
CREATE TABLE Personalizado (
    Animal VARCHAR(255)
);

-- The grouping fields of the saved custom listings (synchronised): one row per listing
-- and field. Listado is the listing's name, without the "p_" of its saved query.
CREATE TABLE GruposPersonalizado (
    GuidPersonalizadoGrupo TEXT COLLATE NOCASE DEFAULT {{GUID}},
    Listado VARCHAR(255),
    Campo VARCHAR(255),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}}
);
CREATE INDEX IX_GruposPersonalizado_Listado ON GruposPersonalizado (Listado);
